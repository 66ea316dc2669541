/*
 * Answers from two values fixed at construction: an id from KeptId and a culture name worked out
 * from a locale. The language name and the made-up network address are derived from them on
 * demand. The advertising id is looked up only when asked for, in a task posted to the main
 * thread.
 */
#include "standins/device/LocalDevice.h"

#include <cstdlib>
#include <map>

#include "engine/base/MainThread.h"
#include "engine/base/Strings.h"
#include "standins/device/KeptId.h"

namespace tuppo::standins {
namespace {

// The first variable that is set and not empty wins, so LC_ALL overrides the other two.
std::string_view LanguageOfEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "C";
}

// Cuts off the encoding and modifier and turns underscores into hyphens: "zh_TW.UTF-8" becomes
// "zh-TW". "C" and "POSIX" name no language, so they become "en-US".
std::string CultureOf(std::string_view locale) {
    const std::string name = Replace(locale.substr(0, locale.find_first_of(".@")), "_", "-");
    return name == "C" || name == "POSIX" ? "en-US" : name;
}

bool IsTraditionalChinese(const std::string& culture) {
    return culture.starts_with("zh-hant") || culture == "zh-tw" || culture == "zh-hk" || culture == "zh-mo";
}

}  // namespace

LocalDevice::LocalDevice(std::string_view language)
    : uniqueId(KeptId("device-id")),
      cultureName(CultureOf(language.empty() ? LanguageOfEnvironment() : language)) {}

std::string LocalDevice::SystemLanguage() const {
    static const std::map<std::string, std::string> kNames = {
        {"ar", "Arabic"},     {"de", "German"},
        {"en", "English"},    {"es", "Spanish"},
        {"fr", "French"},     {"id", "Indonesian"},
        {"it", "Italian"},    {"ja", "Japanese"},
        {"ko", "Korean"},     {"pt", "Portuguese"},
        {"ru", "Russian"},    {"th", "Thai"},
        {"vi", "Vietnamese"}, {"zh", "ChineseSimplified"},
    };
    const std::string culture = ToLower(cultureName);
    // Must come before the table lookup, which sees only "zh" and would answer "ChineseSimplified"
    // for zh-TW.
    if (IsTraditionalChinese(culture)) return "ChineseTraditional";
    // Without a hyphen the whole culture is looked up, so "ko" and "ko-KR" both give "Korean".
    const auto found = kNames.find(culture.substr(0, culture.find('-')));
    return found == kNames.end() ? "Unknown" : found->second;
}

NetworkReachability LocalDevice::Reachability() const {
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::vector<NetworkInterface> LocalDevice::NetworkInterfaces() const {
    // "02" marks an address as made up locally.
    return {{"lo", ""}, {"en0", "02" + uniqueId.substr(0, 10)}};
}

void LocalDevice::RequestAdvertisingId(std::function<void(const std::string&)> done) {
    MainThread::Post(Lifetime::Forever(), [done] { done(KeptId("advertising-id")); });
}

}  // namespace tuppo::standins
