/*
 * Measures early play and reports it as milestones, keeping its state in the stored preferences. A
 * detached worker counts the minutes, while storing and reporting are posted to the main thread,
 * where `TrackMilestone` has to run. The check for the second day needs no worker and compares the
 * time with a stored midnight.
 */
#include "services/analytics/UserActionHelper.h"

#include "engine/base/Worker.h"
#include "services/analytics/Milestone.h"
#include "services/util/ThreadUtil.h"
#include "shell/TimeUtil.h"
#include "shell/player/Stored.h"

namespace tuppo {
namespace {

constexpr const char* kMinutesKey = "OnLineTime";
constexpr const char* kFirstRunKey = "FirstLoopTime";
constexpr const char* kFirstMidnightKey = "D1RR";

constexpr int kHalfHour = 30;
constexpr int kHour = 60;
constexpr std::int64_t kSecondsPerDay = 86'400;

void Report(Milestone milestone, const char* label) {
    TrackMilestone(milestone);
    Log::Debug("UserActionHelper track：{}", label);
}

void CountMinutes(Worker::Context& worker, int minutes) {
    while (minutes < kHour) {
        Log::Debug("UserActionHelper onLineTime：{}", minutes);
        // A false result ends the count without the one-hour report. The minute under way is not
        // stored.
        if (!worker.Sleep(std::chrono::minutes(1))) return;
        ++minutes;
        ThreadUtil::RunOnMainThread([minutes] {
            Prefs::SetInt(kMinutesKey, minutes);
            Prefs::Save();
        });
        // Tested right after the step from 29 to 30, so a later run that resumes at 30 does not
        // report it again.
        if (minutes == kHalfHour) ThreadUtil::RunOnMainThread([] { Report(Milestone::HalfHour, "0.5h"); });
    }
    ThreadUtil::RunOnMainThread([] { Report(Milestone::OneHour, "1h"); });
}

}  // namespace

void UserActionHelper::StartOnLineLoop() {
    _onLineTime = Prefs::GetInt(kMinutesKey);
    if (_onLineTime >= kHour) return;

    const std::int64_t now = TimeUtil::GetTimeStamp(false);
    const std::int64_t first = Stored::Stamp(kFirstRunKey);
    // Zero means that no first run is stored yet. Otherwise counting resumes within 86,400 seconds
    // of it; this is checked at the start alone, so a count begun in time may run past the day.
    if (first == 0) {
        Stored::SetStamp(kFirstRunKey, now);
    } else if (first < 0 || now - first >= kSecondsPerDay) {
        return;
    }
    Worker::Detached([minutes = _onLineTime](Worker::Context& worker) { CountMinutes(worker, minutes); });
}

void UserActionHelper::CheckTrackD2RR() {
    const std::int64_t now = TimeUtil::GetTimeStamp(false);
    const std::int64_t midnight = Stored::Stamp(kFirstMidnightKey);
    // Stores the midnight before the first visit, not its time. After a first visit at 23:59, one
    // at 00:01 is 86,460 seconds past that midnight and counts as day two, which ends at 172,800.
    if (midnight == 0) {
        Stored::SetStamp(kFirstMidnightKey, TimeUtil::GetTodayMidnight());
    } else if (midnight < now - kSecondsPerDay && midnight > now - 2 * kSecondsPerDay) {
        Report(Milestone::DayTwo, "D1RR");
    }
}

}  // namespace tuppo
