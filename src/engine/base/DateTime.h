#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tuppo {

/// A local calendar date and time of day, with no zone attached.
class DateTime {
public:
    /// 1970-01-01 00:00.
    DateTime() = default;

    static DateTime Now();
    static DateTime FromUnixMillis(std::int64_t unixMillis);
    /// Nothing for a date that does not exist.
    static std::optional<DateTime> FromDate(int year, int month, int day);
    /// The inverse of CalendarMillis.
    static DateTime FromCalendarMillis(std::int64_t millis);
    /// Reads what Format writes with the same pattern; nothing when the text does not fit it.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    /// How far local time is ahead of UTC at that instant.
    static std::chrono::seconds UtcOffset(std::int64_t unixSeconds);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    /// From 1.
    int DayOfYear() const;
    /// The same day at 00:00.
    DateTime Date() const;
    DateTime AddDays(int days) const;
    /// Milliseconds since 1970-01-01 00:00, both read as plain calendar values.
    std::int64_t CalendarMillis() const { return time.time_since_epoch().count(); }

    /// Replaces yyyy, MM, dd, HH, mm, ss and ffff (ten-thousandths of a second) in the pattern.
    std::string Format(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;
    std::chrono::milliseconds operator-(const DateTime& earlier) const { return time - earlier.time; }

private:
    using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;
    explicit DateTime(LocalTime time) : time(time) {}
    std::chrono::year_month_day Calendar() const;

    LocalTime time;
};

}  // namespace tuppo
