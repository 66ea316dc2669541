/*
 * Converts DateTime fields of JSON records to and from text.
 */
#include "shell/player/UserProfile.h"

namespace tuppo {
namespace {

constexpr std::string_view kExactPattern = "yyyy-MM-ddTHH:mm:ss.ffff";
constexpr std::string_view kSecondsPattern = "yyyy-MM-ddTHH:mm:ss";

}  // namespace

void ReadValue(const Json& json, DateTime& value) {
    const auto text = FromJson<std::string>(json);
    // Tries the first 19 characters, then the first 24 with the fraction. Where the second parse
    // fails, value_or keeps the result of the first.
    for (const std::string_view pattern : {kSecondsPattern, kExactPattern})
        value = DateTime::Parse(text.substr(0, pattern.size()), pattern).value_or(value);
}

Json WriteValue(const DateTime& value) {
    return value.Format(kExactPattern);
}

}  // namespace tuppo
