/*
 * Turns daily counters and time stamps into preference text and back. The readers check for the
 * key first, so a missing value is plain 0, while text that does not parse goes through SetAside
 * before 0 is returned.
 */
#include "shell/player/Stored.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/base/DateTime.h"
#include "engine/base/Strings.h"

namespace tuppo {
namespace {

// Callers add 1 to what they read.
constexpr int kMaxCount = std::numeric_limits<int>::max() - 1;

std::string Today() {
    return DateTime::Now().Format("yyyyMMdd");
}

}  // namespace

int Stored::TodayCount(std::string_view key) {
    if (!Prefs::HasKey(key)) return 0;
    const std::vector<std::string> pieces = Split(Prefs::GetString(key), '-');
    // The text "20240131-5" splits into the day and the count 5. It reads as 5 on that day and as
    // 0 on any other, without being set aside.
    const std::optional<int> count = pieces.size() == 2 ? ParseInt(pieces[1]) : std::nullopt;
    if (!count) {
        SetAside(key, "not a daily counter");
        return 0;
    }
    return pieces[0] == Today() ? std::min(*count, kMaxCount) : 0;
}

void Stored::SetTodayCount(std::string_view key, int count) {
    SetText(key, fmt::format("{}-{}", Today(), count));
}

std::int64_t Stored::Stamp(std::string_view key) {
    if (!Prefs::HasKey(key)) return 0;
    const std::optional<std::int64_t> stamp = ParseLong(Prefs::GetString(key));
    if (!stamp) SetAside(key, "not a time stamp");
    return stamp.value_or(0);
}

void Stored::SetStamp(std::string_view key, std::int64_t stamp) {
    SetText(key, std::to_string(stamp));
}

int Stored::Increment(std::string_view key) {
    // Clamping before the addition prevents overflow: a stored maximum int becomes one less, then
    // the maximum again.
    const int count = std::min(Prefs::GetInt(key), kMaxCount) + 1;
    Prefs::SetInt(key, count);
    Prefs::Save();
    return count;
}

void Stored::SetText(std::string_view key, std::string_view text) {
    Prefs::SetString(key, text);
    Prefs::Save();
}

void Stored::SetAside(std::string_view key, std::string_view reason) {
    const std::string keptUnder = fmt::format("{}.damaged", key);
    Log::Error("The stored \"{}\" is unreadable ({}); it is kept as \"{}\"", key, reason, keptUnder);
    // The text has to be read before its key is deleted. SetText then saves the store once for
    // both changes.
    const std::string text = Prefs::GetString(key);
    Prefs::DeleteKey(key);
    SetText(keptUnder, text);
}

}  // namespace tuppo
