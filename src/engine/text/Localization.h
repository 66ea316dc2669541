#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tuppo {

/// The game's texts by term and language. Main thread.
///
/// Every resource below "Terms/" is a JSON object of terms, each an object of texts by language code.
class Localization {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;
    using Table = std::map<std::string, Texts, std::less<>>;

    struct Language {
        std::string_view code;
        std::string_view name;
    };
    /// The first is the fallback.
    static constexpr Language kLanguages[] = {{"en", "English"}, {"ko", "Korean"}, {"th", "Thai"}};

    /// `culture` is the device's, such as "ko-KR". A stored choice goes before it.
    static void SetDeviceCulture(std::string_view culture);
    static void DeleteStoredLanguage();
    static Language CurrentLanguage();

    /// The term's text, in English where the current language lacks it. An unknown term logs an error
    /// and gives the empty text.
    static std::string Translate(std::string_view term);
    static const Table& AllTerms();
};

}  // namespace tuppo
