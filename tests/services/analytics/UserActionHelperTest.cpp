/*
 * Checks the counting of online minutes on the first day and the report of a return on the second.
 * The state lives in Prefs, as FirstLoopTime, OnLineTime and D1RR, so tests set or read it there
 * and move the clock.
 */
#include "services/analytics/UserActionHelper.h"

#include "engine/base/Clock.h"
#include "engine/store/Prefs.h"
#include "services/util/ThreadUtil.h"
#include "support/game/GameTest.h"

namespace tuppo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UserActionHelperTest : public SessionTest {
protected:
    static constexpr std::int64_t kNow = kStartMillis / 1000;

    // ThreadUtil is set up first, as actions posted before its Init are dropped. The helper is a
    // temporary, and its counting goes on after it is gone.
    static void StartTracker(int minutes) {
        ThreadUtil::Init();
        Prefs::SetInt("OnLineTime", minutes);
        UserActionHelper().Init();
    }
};

TEST_F(UserActionHelperTest, ReportsTheHalfHourAndTheHourOnceAndStops) {
    StartTracker(29);
    EXPECT_EQ(Prefs::GetString("FirstLoopTime"), std::to_string(kNow));
    Wait(59);
    EXPECT_THAT(EventNames(), IsEmpty());
    Wait(2);
    EXPECT_EQ(Prefs::GetInt("OnLineTime"), 30);
    EXPECT_THAT(EventNames(), ElementsAre("0.5h_24"));

    // By now 33 minutes have passed since 29, which would give 62, but counting stops at 60.
    Wait(32 * 60);
    EXPECT_EQ(Prefs::GetInt("OnLineTime"), 60);
    EXPECT_THAT(EventNames(), ElementsAre("0.5h_24", "1h_24"));
}

TEST_F(UserActionHelperTest, CountsOnlyOnTheFirstDayAndBelowAnHour) {
    ExpectError("FirstLoopTime");
    struct Case {
        std::string firstRun;
        int minutes;
        bool counts;
    };
    // The first day ends at 86,400 seconds sharp. Text that is no number logs an error and still
    // counts.
    const Case cases[] = {{std::to_string(kNow - 86399), 5, true},
                          {std::to_string(kNow - 86400), 5, false},
                          {"-1", 5, false},
                          {"0", 60, false},
                          {"junk", 5, true}};
    for (const auto& [firstRun, minutes, counts] : cases) {
        const int before = CountLogged("UserActionHelper onLineTime：");
        Prefs::SetString("FirstLoopTime", firstRun);
        StartTracker(minutes);
        Wait(0.1);
        EXPECT_EQ(CountLogged("UserActionHelper onLineTime：") - before, counts ? 1 : 0) << firstRun;
    }
}

TEST_F(UserActionHelperTest, EachVisitOnTheSecondLocalDayIsReported) {
    SetTimeZone("<+08>-8");
    UserActionHelper::CheckTrackD2RR();
    // It is 10:00 UTC and so 18:00 in this zone, eight hours ahead.
    const std::int64_t midnight = kNow - 18 * 3600;
    EXPECT_EQ(Prefs::GetString("D1RR"), std::to_string(midnight));

    // Each pair has the seconds after that midnight and the reports sent by then. Both ends are
    // excluded: 86,400 and 172,800 add nothing.
    const std::pair<int, std::size_t> visits[] = {{-5, 0}, {86400, 0}, {86401, 1}, {172799, 2}, {172800, 2}};
    for (const auto& [seconds, sentSoFar] : visits) {
        Clock::SetVirtualNow((midnight + seconds) * 1000);
        UserActionHelper::CheckTrackD2RR();
        EXPECT_EQ(Events("D1RR").size(), sentSoFar) << seconds;
    }
}

}  // namespace
}  // namespace tuppo
