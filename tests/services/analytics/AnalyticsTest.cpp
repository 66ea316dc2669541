#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/base/Tasks.h"
#include "platform/Settings.h"
#include "services/analytics/AdjustSDKHelper.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "services/analytics/FirebaseLog.h"
#include "services/analytics/Milestone.h"
#include "standins/device/EventFile.h"
#include "support/game/GameTest.h"

namespace tuppo {
namespace {

using standins::EventFile;
using testing::ElementsAre;

class AnalyticsTest : public SessionTest {
protected:
    // Gives the first event with that name, so a test must send a name once; at throws if there is
    // none.
    std::string LastParameters(std::string_view event) { return JsonText(Events(event).at(0)); }
};

TEST_F(AnalyticsTest, GameEventsSendEveryValueAsText) {
    FireBaseEventHelper::Track("Tool", {{"which", 2}, {"won", true}, {"scene", "pop"}});
    FireBaseEventHelper::Track("MainPageView");
    EXPECT_EQ(LastParameters("Tool"), R"({"which":"2","won":"True","scene":"pop"})");
    EXPECT_EQ(LastParameters("MainPageView"), "null");
    // The log keeps the original number, although the event itself carries text.
    EXPECT_EQ(CountLogged(R"(FireBaseEventHelper eventName:Tool{"which":2,)"), 1);
    EXPECT_EQ(CountLogged("MainPageViewnull"), 0);
}

TEST_F(AnalyticsTest, PromotionEventsKeepTheirTypesAndNameTheApp) {
    // The id is read from the settings and ends up in the parameters of each event below.
    Settings::Current().activityAppId = "app";
    FirebaseLog::LogActiveRequest(FirebaseLog::REQUEST_START, "12", "oops");
    FirebaseLog::LogReviceFCMMessange("12");
    FirebaseLog::LogActiveShowStart("12", true, false, "push");
    FirebaseLog::LogActiveBtnClick("12");
    FirebaseLog::LogActiveShow("12", true, "push");
    FirebaseLog::LogActiveClose("12", FirebaseLog::CLOSE_TYPR_NORMAL_DESTORY);
    // Flags arrive as 1 or 0, REQUEST_START as -1, and the reason for closing travels under
    // errorMsg.
    const std::pair<const char*, std::string> expected[] = {
        {"sdk_active_request", R"("result":-1,"activeIds":"12","errorMsg":"oops")"},
        {"sdk_active_receive_fcm", R"("activeId":"12")"},
        {"sdk_active_show_start", R"("showEnable":1,"activeId":"12","showing":0,"from":"push")"},
        {"sdk_active_btn_click", R"("activeId":"12")"},
        {"sdk_active_show", R"("showAuto":1,"activeId":"12","from":"push")"},
        {"sdk_active_close", R"("activeId":"12","errorMsg":"normal_destroy")"},
    };
    for (const auto& [event, parameters] : expected)
        EXPECT_EQ(LastParameters(event), "{" + parameters + R"(,"sdkVer":"20230616","appId":"app"})");
}

TEST_F(AnalyticsTest, AMilestoneReachesAllThreeServices) {
    TrackMilestone(Milestone::Level2);
    EXPECT_THAT(EventNames(), ElementsAre("LV2"));
    EXPECT_EQ(EventFile("social").Read().at(0)["event"], "LV2");
    // Attribution knows a milestone by its token from the settings, where the other two take the
    // name.
    EXPECT_EQ(EventFile("attribution").Read().at(0)["event"]["token"],
              Settings::Current().attributionLevel2Token);
}

TEST_F(AnalyticsTest, RevenueWithoutACurrencyIsInDollars) {
    AdjustSDKHelper::TrackWithRevenue("income", 0.25, "");
    AdjustSDKHelper::TrackWithRevenue("income", 3, "EUR");
    const std::vector<Json> sent = EventFile("attribution").Read();
    EXPECT_EQ(JsonText(sent.at(0)["event"]), R"({"token":"income","revenue":0.25,"currency":"USD"})");
    EXPECT_EQ(sent.at(1)["event"]["currency"], "EUR");
}

TEST_F(AnalyticsTest, TheInstallationIdBecomesAUserProperty) {
    // The id must be on disk before the task starts, and its line break is trimmed from the value.
    WriteFile(folder / "installation-id", "abc\n");
    Tasks::Start(Lifetime::Forever(), FirebaseLog::InitUserProperty());
    Wait(0.1);
    const Json line = EventFile("analytics").Read().at(0);
    EXPECT_EQ(line["userProperty"], "user_f_id");
    EXPECT_EQ(line["value"], "abc");
}

}  // namespace
}  // namespace tuppo
