#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/Node.h"

namespace tuppo {

/// The promotions' own few words in the device's language. They know more languages than the game does.
class LanguageMar : public Component {
public:
    /// The one created last, or null.
    static LanguageMar* Instance() { return instance.Get(); }
    /// The word from that one; empty when it or the key is missing.
    static std::string Word(const std::string& key);

    std::optional<std::string> GetTest(const std::string& key) const;
    void LoadLanguage();
    /// Adds lines of "key:value". A line without a colon, or a repeated key, logs an error and ends it.
    void AddLines(std::string_view text);
    static std::string sysLan();

    void Configure(const Attributes& attributes) override;

private:
    void OnCreate() override;

    static inline Handle<LanguageMar> instance;
    /// What the template says; the device decides all the same.
    std::string language = "English";
    std::map<std::string, std::string> dict;
};

}  // namespace tuppo
