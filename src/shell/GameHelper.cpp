#include "shell/GameHelper.h"

#include <algorithm>
#include <chrono>
#include <ranges>
#include <stdexcept>

#include "engine/base/AppInfo.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/text/Graphemes.h"
#include "platform/Device.h"
#include "shell/player/Stored.h"

namespace tuppo {
namespace {

constexpr std::size_t kShortIdLength = 8;

/// A character below 256 counts one unit and any other two for each of its UTF-16 code units.
int DisplayWidth(std::u32string_view characters) {
    int width = 0;
    for (const char32_t character : characters) width += character <= 0xFF ? 1 : character <= 0xFFFF ? 2 : 4;
    return width;
}

/// The start of `s` that fits `width` units (at least 1): whole clusters while they fit, and where those
/// are nothing but blanks, the characters of the next cluster that fit.
std::string CutToWidth(std::string_view s, int width) {
    // Each character counts at least one unit, so what lies past width + 1 of them cannot be kept, nor
    // change where the clusters before it end.
    const std::u32string characters = DecodeUtf8(FirstCharacters(s, static_cast<std::size_t>(width) + 1));
    std::size_t kept = 0;
    int left = width;
    for (const std::size_t end : Graphemes::Boundaries(characters) | std::views::drop(1)) {
        const int wide = DisplayWidth(std::u32string_view(characters).substr(kept, end - kept));
        if (wide > left) break;
        left -= wide;
        kept = end;
    }
    // A family or a flag can be wider than the whole room on its own. Rather than lose the name, or keep
    // only the spaces before it, the cut then falls between that sequence's characters, and a joiner that
    // would join nothing goes too.
    if (Graphemes::IsBlank(std::u32string_view(characters).substr(0, kept))) {
        const std::size_t blanks = kept;
        for (; kept < characters.size(); ++kept) {
            const int wide = DisplayWidth(std::u32string_view(characters).substr(kept, 1));
            if (wide > left) break;
            left -= wide;
        }
        while (kept > blanks && characters[kept - 1] == Graphemes::kZeroWidthJoiner) --kept;
    }
    // The bytes as they were typed, so that the name is not changed before the cut.
    return FirstCharacters(s, kept);
}

}  // namespace

std::int64_t GameHelper::GetTimeStamp() {
    return std::chrono::round<std::chrono::seconds>(std::chrono::milliseconds(Clock::NowMillis())).count();
}

std::int64_t GameHelper::GetMilliTimeStamp() {
    return Clock::NowMillis();
}

std::int64_t GameHelper::GetCalibrationTimeStamp() {
    return GetMilliTimeStamp() + CalibrationTime;
}

std::int64_t GameHelper::GetTodaysTimeStamp() {
    return DateTime::Now().Date().CalendarMillis() / 1000;
}

DateTime GameHelper::UtcTicksToLocalTime(std::int64_t seconds) {
    return DateTime::FromUnixMillis(seconds * 1000);
}

std::string GameHelper::GetTimeZone() {
    const auto hours = DateTime::UtcOffset(GetTimeStamp()) / std::chrono::hours(1);
    return fmt::format("{}{}", hours > 0 ? "+" : "", hours);
}

std::string GameHelper::GetLocale() {
    const std::vector<std::string> pieces = Split(Device::Get().CultureName(), '-');
    return pieces.size() > 1 ? ToLower(pieces[1]) : "";
}

std::string GameHelper::GetAppVersion() {
    return AppInfo::Version();
}

std::string GameHelper::GetRandomString(int len) {
    std::string digits = "1234567890";
    if (len > std::ssize(digits)) throw std::invalid_argument("there are only 10 distinct digits");
    std::ranges::shuffle(digits, Random().Generator());
    return digits.substr(0, std::max(len, 0));
}

bool GameHelper::CheckTodayShow(std::string_view prefsKey) {
    if (Stored::TodayCount(prefsKey) > 0) return false;
    Stored::SetTodayCount(prefsKey, 1);
    return true;
}

std::string GameHelper::FormatMillisToDH(std::int64_t time, std::string_view timeUnit) {
    Log::Debug("millis: {}", time);
    if (time <= 0) return "0D 0H";
    if (timeUnit != "Millisecond" && timeUnit != "Second")
        throw std::invalid_argument(fmt::format("unknown time unit \"{}\"", timeUnit));
    const std::int64_t hours = (timeUnit == "Second" ? time : time / 1000) / 3600;
    return fmt::format("{}D {}H", hours / 24, hours % 24);
}

std::string GameHelper::GetDurationTime(int seconds) {
    return seconds > 0 ? fmt::format("{}m{}s", seconds / 60, seconds % 60) : "";
}

std::string GameHelper::SubString(std::string_view s, int width) {
    if (width <= 0) return "";
    const std::string cut = CutToWidth(s, width);
    if (!Graphemes::IsBlank(DecodeUtf8(cut))) return cut;
    // Blanks typed before a name would be all that is kept of it, and a blank name shows nobody. The
    // name is cut from its first character that shows instead; blanks alone stay blanks.
    const std::u32string characters = DecodeUtf8(s);
    std::size_t blanks = 0;
    for (const std::size_t end : Graphemes::Boundaries(characters) | std::views::drop(1)) {
        if (!Graphemes::IsBlank(std::u32string_view(characters).substr(blanks, end - blanks))) break;
        blanks = end;
    }
    if (blanks == characters.size()) return cut;
    return CutToWidth(s.substr(FirstCharacters(s, blanks).size()), width);
}

std::string GameHelper::ShortId(std::string_view unionId) {
    return FirstCharacters(unionId, kShortIdLength);
}

}  // namespace tuppo
