/*
 * Looks up the game's texts in a table that is read from the term resources on first use and then
 * kept. Translate works out the current language on each call, from the stored choice or else the
 * device's culture, and falls back to the first language for a text that is lacking.
 */
#include "engine/text/Localization.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/store/Prefs.h"

namespace tuppo {
namespace {

constexpr std::string_view kStoredLanguageKey = "Language";

std::string deviceLanguage;

Localization::Table ReadTerms() {
    Localization::Table table;
    for (const std::string& path : Resources::List("Terms/")) {
        try {
            auto terms = ReadJson<Localization::Table>(Resources::Read(path).value_or(""));
            // Only terms new to the table move over, so those left behind are the duplicates. The
            // resource listed first keeps its texts whole, with no mixing by language.
            table.merge(terms);
            for (const auto& [term, texts] : terms)
                Log::Error("{}: the term {} is defined twice", path, term);
        } catch (const JsonError& error) {
            Log::Error("{}: {}", path, error.what());
        }
    }
    return table;
}

}  // namespace

void Localization::SetDeviceCulture(std::string_view culture) {
    // "ko-KR" gives "ko"; a culture without a separator is kept whole.
    deviceLanguage = ToLower(culture.substr(0, culture.find_first_of("-_.")));
}

void Localization::DeleteStoredLanguage() {
    Prefs::DeleteKey(kStoredLanguageKey);
}

Localization::Language Localization::CurrentLanguage() {
    // A stored code outside kLanguages gives the first language, not the device's.
    const auto* found =
        std::ranges::find(kLanguages, Prefs::GetString(kStoredLanguageKey, deviceLanguage), &Language::code);
    return found == std::end(kLanguages) ? kLanguages[0] : *found;
}

std::string Localization::Translate(std::string_view term) {
    if (const auto entry = AllTerms().find(term); entry != AllTerms().end()) {
        for (const Language& language : {CurrentLanguage(), kLanguages[0]}) {
            if (const auto text = entry->second.find(language.code); text != entry->second.end())
                return text->second;
        }
    }
    Log::Error("Missing term: {}", term);
    return "";
}

const Localization::Table& Localization::AllTerms() {
    static const Table table = ReadTerms();
    return table;
}

}  // namespace tuppo
