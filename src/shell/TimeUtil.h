#pragma once

#include <cstdint>

#include "engine/base/DateTime.h"

namespace tuppo {

/// Conversions between Unix time and local date-times.
///
/// They use the zone's offset of 1970-01-01, not that of the instant: stored midnights were made that way
/// and have to keep comparing equal.
class TimeUtil {
public:
    static constexpr int kMatchDays = 7;

    static std::int64_t GetTimeStamp(bool isMillisecond);
    static DateTime TimestampToDataTime(std::int64_t seconds);
    static std::int64_t DataTimeToTimestamp(const DateTime& local);
    /// Today's local midnight in Unix seconds.
    static std::int64_t GetTodayMidnight();
    /// The match day, 0 to 6: it picks the robot match's map and the week's limited skin.
    static int GetPvpDate();
};

}  // namespace tuppo
