#include "standins/server/Today.h"

namespace tuppo::standins {

int Today::Date(int days) const {
    const DateTime day = date.AddDays(days);
    return day.Year() * 10000 + day.Month() * 100 + day.Day();
}

int64_t Today::Midnight(int days) const {
    const int64_t local = date.AddDays(days).CalendarMillis() / 1000;
    // The offset from UTC may change between now and then, so today's only serves as a first guess.
    const int64_t guess = local - DateTime::UtcOffset(now / 1000).count();
    return (local - DateTime::UtcOffset(guess).count()) * 1000;
}

int Today::Weekday() const {
    const auto sinceEpoch = std::chrono::floor<std::chrono::days>(date - DateTime());
    return static_cast<int>(std::chrono::weekday(std::chrono::local_days(sinceEpoch)).iso_encoding()) - 1;
}

}  // namespace tuppo::standins
