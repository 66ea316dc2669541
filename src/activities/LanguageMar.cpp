/*
 * Holds one word table, chosen by the system's language when the component is created, and answers
 * lookups from it. Creating another component makes that one the source for the static Word, which
 * gives an empty text instead of failing.
 */
#include "activities/LanguageMar.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Resources.h"
#include "engine/base/Strings.h"
#include "engine/template/Attributes.h"
#include "engine/template/ComponentRegistry.h"
#include "platform/Device.h"

namespace tuppo {
namespace {

// These must match both the system language's name and the table's resource name, since one string
// serves for both. Any other language reads the "English" table.
constexpr std::string_view kTranslated[] = {
    "Chinese",    "Japanese", "Korean",    "ChineseSimplified", "ChineseTraditional",
    "Vietnamese", "Thai",     "Indonesian"};

}  // namespace

REGISTER_COMPONENT(LanguageMar)

void LanguageMar::Configure(const Attributes& attributes) {
    language = attributes.GetString("language", language);
}

void LanguageMar::OnCreate() {
    instance = this;
    LoadLanguage();
}

std::string LanguageMar::sysLan() {
    return Device::Get().SystemLanguage();
}

void LanguageMar::LoadLanguage() {
    std::string name = sysLan();
    if (std::ranges::find(kTranslated, name) == std::end(kTranslated)) name = "English";
    Log::Debug("LanguageMar language:{}, table:{}", language, name);
    // The old words go first, so a table that cannot be read leaves no words at all.
    dict.clear();
    const std::optional<std::string> text = Resources::Read(name);
    text ? AddLines(*text) : Log::Warning("没有此语言的预编译");
}

void LanguageMar::AddLines(std::string_view text) {
    for (const std::string& line : Split(text, '\n')) {
        if (line.empty()) continue;
        const std::vector<std::string> pieces = Split(line, ':');
        // `emplace` refuses a repeated key, so the first word stays. The words read before the
        // faulty line are kept too.
        if (pieces.size() < 2 || !dict.emplace(pieces[0], pieces[1]).second)
            return Log::Error("The promotions' word table ends at the faulty line \"{}\"", line);
    }
}

std::optional<std::string> LanguageMar::GetTest(const std::string& key) const {
    const auto found = dict.find(key);
    return found == dict.end() ? std::nullopt : std::optional(found->second);
}

std::string LanguageMar::Word(const std::string& key) {
    return instance ? instance->GetTest(key).value_or("") : "";
}

}  // namespace tuppo
