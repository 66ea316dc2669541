/*
 * Converts between Unix seconds and local calendar time, and derives the match day from the
 * configuration. Both directions use LocalEpochMillis as the offset, so a round trip gives back
 * the same seconds.
 */
#include "shell/TimeUtil.h"

#include "engine/base/Log.h"
#include "shell/GameHelper.h"
#include "shell/TuppoConfig.h"

namespace tuppo {
namespace {

constexpr std::int64_t kMillisPerDay = 86'400'000;

// The local calendar reading of Unix time 0, which equals the zone's offset at that moment:
// 28,800,000 for a zone then at UTC+8.
std::int64_t LocalEpochMillis() {
    return DateTime::FromUnixMillis(0).CalendarMillis();
}

}  // namespace

std::int64_t TimeUtil::GetTimeStamp(bool isMillisecond) {
    return isMillisecond ? GameHelper::GetMilliTimeStamp() : GameHelper::GetTimeStamp();
}

DateTime TimeUtil::TimestampToDataTime(std::int64_t seconds) {
    const DateTime local = DateTime::FromCalendarMillis(LocalEpochMillis() + seconds * 1000);
    Log::Debug(local.Format("yyyy/MM/dd HH:mm:ss:ffff"));
    return local;
}

std::int64_t TimeUtil::DataTimeToTimestamp(const DateTime& local) {
    return (local.CalendarMillis() - LocalEpochMillis()) / 1000;
}

std::int64_t TimeUtil::GetTodayMidnight() {
    // Goes to local time, drops the time of day, and comes back with the same offset.
    return DataTimeToTimestamp(TimestampToDataTime(GetTimeStamp(false)).Date());
}

int TimeUtil::GetPvpDate() {
    const std::int64_t days = TuppoConfig::Instance().Pvp().pvpEffectiveTime / kMillisPerDay;
    // The second remainder keeps a negative day count within 0 to 6: -1 % 7 is -1, and (-1 + 7) %
    // 7 is 6.
    const int weekday = static_cast<int>((days % kMatchDays + kMatchDays) % kMatchDays);
    // Counts down as the days go up: day 10 has remainder 3 and gives 3, day 11 gives 2. With no
    // match settings the time is 0 and the result 6.
    const int number = kMatchDays - 1 - weekday;
    Log::Debug("day: {} number:{}", days, number);
    return number;
}

}  // namespace tuppo
