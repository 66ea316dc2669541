#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"
#include "standins/Scenario.h"

namespace tuppo::standins {

/// One moment and the local calendar around it. The server runs on the player's own machine, so its day
/// is the player's day, also in the half-hour zones that a request's "timeZone" cannot express.
class Today {
public:
    explicit Today(int64_t nowMillis) : now(nowMillis), date(DateTime::FromUnixMillis(nowMillis).Date()) {}

    int64_t Now() const { return now; }
    /// The date `days` from today as the number yyyyMMdd.
    int Date(int days = 0) const;
    /// The start of the day `days` from today, in Unix milliseconds.
    int64_t Midnight(int days = 0) const;
    /// 0 on Monday to 6 on Sunday.
    int Weekday() const;

private:
    int64_t now;
    DateTime date;
};

inline bool RunsToday(const EventDays& days) {
    return days.startDay <= 0 && 0 < days.endDay;
}

}  // namespace tuppo::standins
