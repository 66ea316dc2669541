/*
 * Converts between instants, calendar fields and patterned text. The value is held as milliseconds
 * of local time, so the zone matters only in FromUnixMillis, and the rest is plain calendar
 * arithmetic. Parse and Format share kFields, and Parse formats its result again to check it.
 */
#include "engine/base/DateTime.h"

#include <fmt/format.h>

#include <array>
#include <ctime>

#include "engine/base/Clock.h"
#include "engine/base/Strings.h"

namespace tuppo {
namespace {

using namespace std::chrono;

// The value arrays in Parse and Format follow this order. Case alone tells the month from the
// minute.
constexpr std::array<std::string_view, 7> kFields = {"yyyy", "MM", "dd", "HH", "mm", "ss", "ffff"};

}  // namespace

DateTime DateTime::Now() {
    return FromUnixMillis(Clock::NowMillis());
}

DateTime DateTime::FromUnixMillis(std::int64_t unixMillis) {
    return DateTime(LocalTime(milliseconds(unixMillis) + UtcOffset(unixMillis / 1000)));
}

std::optional<DateTime> DateTime::FromDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const year_month_day date = std::chrono::year(year) / month / day;
    // Catches days that pass the ranges above but are not in the month, such as 30 February.
    if (!date.ok()) return std::nullopt;
    return DateTime(local_days(date));
}

DateTime DateTime::FromCalendarMillis(std::int64_t millis) {
    return DateTime(LocalTime(milliseconds(millis)));
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // Each field is as wide as the digits that replace it, so fitting text has the pattern's
    // length.
    if (text.size() != pattern.size()) return std::nullopt;
    // Fields absent from the pattern keep these values: 1 January 1970, and zero for the time.
    std::array<int, kFields.size()> values = {1970, 1, 1};
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const std::size_t at = pattern.find(kFields[i]);
        // An unreadable number becomes -1, which FromDate refuses in a date and the final
        // comparison catches in a time.
        if (at != std::string_view::npos)
            values[i] = ParseInt(text.substr(at, kFields[i].size())).value_or(-1);
    }
    auto result = FromDate(values[0], values[1], values[2]);
    if (!result) return std::nullopt;
    result->time += hours(values[3]) + minutes(values[4]) + seconds(values[5]) + milliseconds(values[6] / 10);
    // Hour 25 would roll over to 01 on the next day, so the text differs and is refused. This also
    // checks the separators, and refuses ffff finer than a millisecond: 1234 comes back as 1230.
    return result->Format(pattern) == text ? result : std::nullopt;
}

seconds DateTime::UtcOffset(std::int64_t unixSeconds) {
    const std::time_t instant = unixSeconds;
    std::tm local{};
    return seconds(localtime_r(&instant, &local) ? local.tm_gmtoff : 0);
}

year_month_day DateTime::Calendar() const {
    // Rounding down, not towards zero, keeps times before 1970 on their own day.
    return year_month_day(floor<days>(time));
}

int DateTime::Year() const {
    return static_cast<int>(Calendar().year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar().month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar().day()));
}

int DateTime::Hour() const {
    return static_cast<int>(floor<hours>(*this - Date()).count());
}

int DateTime::DayOfYear() const {
    return static_cast<int>((floor<days>(time) - local_days(Calendar().year() / January / 1)).count()) + 1;
}

DateTime DateTime::Date() const {
    return DateTime(floor<days>(time));
}

DateTime DateTime::AddDays(int days) const {
    return DateTime(time + std::chrono::days(days));
}

std::string DateTime::Format(std::string_view pattern) const {
    const hh_mm_ss clock(*this - Date());
    const std::array<std::int64_t, kFields.size()> values = {Year(),
                                                             Month(),
                                                             Day(),
                                                             Hour(),
                                                             clock.minutes().count(),
                                                             clock.seconds().count(),
                                                             clock.subseconds().count() * 10};
    std::string text(pattern);
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        // The field's length is the padded width, so month 3 becomes 03. Only digits are put in,
        // which no later field can match.
        text = Replace(text, kFields[i], fmt::format("{:0{}}", values[i], kFields[i].size()));
    }
    return text;
}

}  // namespace tuppo
