#include "core/GameController.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/store/Prefs.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "journeys/home/HomeJourney.h"
#include "shell/Constant.h"
#include "shell/home/HomePanel.h"
#include "shell/popups/PopUpManager.h"

namespace tuppo {
namespace {

using testing::HasSubstr;

constexpr std::int64_t kDay = 86400;
constexpr const char* kEntrances[] = {"adventure", "pvp",        "anniversary",
                                      "blindbox",  "crazyTop10", "crazyBtn"};

class HomeScreen : public HomeJourney {
protected:
    /// As after a daily game.
    void ComeBack() {
        Node& panel = *Scenes::Find("HomePanel(Clone)");
        panel.SetActive(false);
        panel.SetActive(true);
        Wait(1);
    }
    static void SkipDays(int days) { Clock::SetVirtualNow(Clock::NowMillis() + days * kDay * 1000); }
    int Polls() const { return Server().AcceptedCount("/heart/notice"); }
};

TEST_F(HomeScreen, ShowsEveryEntranceThatTheServerEnablesAndFetchesTheirMaps) {
    scenario = standins::LoadScenario("showcase");
    scenario.server.samplesPerCountry[0] = 25;
    GoHome();
    Look("home-showcase");
    for (const char* name : kEntrances) {
        ASSERT_NE(FindPressable(name), nullptr) << name;
        EXPECT_EQ(FindPressable(name)->Alpha(), 1) << name;
    }
    EXPECT_THAT(TextOf("crazyBtn/Times"), testing::EndsWith(" (3/3)"));
    EXPECT_THAT(TextOf("crazyBtn/Corner/Text"), testing::EndsWith(": 4D 13H"));
    for (const char* key :
         {MapKeys::KEY_ADVENTURE_MAP_DATA, MapKeys::KEY_PVP_MAP_DATA, MapKeys::KEY_PVP_INVITE_MAP_DATA})
        EXPECT_TRUE(Prefs::HasKey(key)) << key;

    const std::pair<const char*, const char*> buttons[] = {
        {"profile", "Click_ClickIDCard"},    {"skins", "Click_ClickSkins"}, {"ranking", "Click_DailyRanking"},
        {"settings", "Click_Setting"},       {"crazyTop10", "Click_Top10"}, {"blindbox", "Click_Blindbox"},
        {"anniversary", "Click_Anniversary"}};
    for (const auto& [button, event] : buttons) {
        Tap(button);
        EXPECT_EQ(Events(event).size(), 1U) << button;
        Tap("closeBtn");
    }
    for (const auto& [button, title] :
         {std::pair("king", "HonorRank/King"), std::pair("quick", "HonorRank/Quick"),
          std::pair("first", "HonorRank/First")}) {
        Tap(button);
        Wait(0.4);
        EXPECT_EQ(TextOf("Title"), Localization::Translate(title));
        Tap("closeBtn");
    }
}

TEST_F(HomeScreen, WithNothingEnabledHasNoEntranceAndNeverAsksForInvitations) {
    scenario = standins::LoadScenario("plain");
    GoHome();
    Look("home-plain");
    for (const char* name : kEntrances) EXPECT_EQ(FindVisible(name), nullptr) << name;
    EXPECT_TRUE(ShowsTerm("Home/EmptyCircle"));
    GameController::Instance().MatchStateChangeSubject.Raise(false);
    Wait(5);
    EXPECT_EQ(Polls(), 0);
}

TEST_F(HomeScreen, TheCrazyThirdButtonOffersAVideoWhenNoTryIsLeft) {
    scenario.server.crazyThird->triesPerDay = 0;
    GoHome();
    Look("home-no-tries");
    EXPECT_NE(FindVisible("crazyBtn/Ad/Image"), nullptr);
    EXPECT_EQ(FindVisible("crazyBtn/Times"), nullptr);
}

TEST_F(HomeScreen, InvitationPollsPauseForAMatchAndResumeAtOnce) {
    GoHome();
    GameController& game = GameController::Instance();
    const auto pollsWithin = [this](double seconds) {
        const int before = Polls();
        Wait(seconds);
        return Polls() - before;
    };
    game.GameStateChangeSubject.Raise(R"({"state":true,"mode":0})");
    EXPECT_EQ(pollsWithin(6), 4);

    game.GameStateChangeSubject.Raise(R"({"state":true,"mode":4})");
    screen.Frame();
    EXPECT_EQ(pollsWithin(6), 0);
    game.GameStateChangeSubject.Raise(R"({"state":false,"mode":4})");
    EXPECT_EQ(pollsWithin(0.05), 1);

    game.MatchStateChangeSubject.Raise(true);
    EXPECT_EQ(pollsWithin(0.5), 0);
    game.MatchStateChangeSubject.Raise(false);
    EXPECT_EQ(pollsWithin(0.9), 0);
    EXPECT_EQ(pollsWithin(0.2), 1);
}

TEST_F(HomeScreen, AnInvitationWithoutARoomIsNone) {
    GoHome();
    Serve("/heart/notice", {{"nickname", "Bo"}});
    Wait(2);
    EXPECT_FALSE(FindPressable("Accept"));
    Serve("/heart/notice", {{"nickname", "Bo"}, {"roomId", "7"}});
    Wait(2);
    EXPECT_TRUE(FindPressable("Accept"));
}

TEST_F(HomeScreen, TheChallengeButtonRemembersTodaysStart) {
    GoHome();
    EXPECT_EQ(TextOf("startButton/Text"), Localization::Translate("GameEnd/Tip2"));
    HomePanel::SuccessToGame = true;
    Tap("ShowChallenge");
    EXPECT_FALSE(HomePanel::SuccessToGame);
    EXPECT_EQ(Prefs::GetString("lastStartGameTime"), "2025:03:12");
    Wait(1);
    GameController::Instance().GiveUp();
    Wait(1);
    Look("home-again");
    EXPECT_EQ(TextOf("startButton/Text"), Localization::Translate("challenge"));
    SkipDays(1);
    ComeBack();
    EXPECT_EQ(TextOf("startButton/Text"), Localization::Translate("GameEnd/Tip2"));
}

TEST_F(HomeScreen, ThePartyDialogOpensOnceADay) {
    GoHome(Dialogs::Keep);
    Tap("closeBtn");
    ComeBack();
    EXPECT_FALSE(PopUpManager::Instance().isPopupShowing);
    SkipDays(1);
    ComeBack();
    EXPECT_TRUE(PopUpManager::Instance().isPopupShowing);
}

TEST_F(HomeScreen, TheReviewPromptComesOnceOnDayTwoAndOnceOnDayFour) {
    scenario = standins::LoadScenario("plain");
    GoHome();
    const std::int64_t midnight = kStartMillis / 1000 - 10 * 3600;
    EXPECT_EQ(Prefs::GetString("FirstStartTime"), std::to_string(midnight));
    const std::pair<std::int64_t, int> promptsSoFar[] = {
        {kDay, 0},     {kDay + 1, 1},     {kDay + 9, 1},     {2 * kDay + 9, 1},
        {4 * kDay, 1}, {4 * kDay - 1, 2}, {3 * kDay + 9, 2}, {5 * kDay + 9, 2}};
    for (const auto& [seconds, prompts] : promptsSoFar) {
        Clock::SetVirtualNow((midnight + seconds) * 1000);
        ReopenHome();
        EXPECT_EQ(CountLogged("review prompt"), prompts) << seconds;
    }
}

TEST_F(HomeScreen, ShowsOneInterstitialAVisitAndClearsOnlyItsReason) {
    scenario.remoteValues = {{"showAd_SuccesstoHomePage", "1"}};
    GoHome();
    HomePanel::SuccessToGame = true;
    Prefs::SetInt("GiveUpCount", 2);
    Prefs::SetInt("FailCount", 3);
    const auto reasons = [] {
        return std::tuple(HomePanel::SuccessToGame, Prefs::GetInt("GiveUpCount"), Prefs::GetInt("FailCount"));
    };

    Ads().ready = false;
    ComeBack();
    EXPECT_FALSE(IsAdOpen());
    EXPECT_EQ(reasons(), std::tuple(true, 2, 3));
    EXPECT_EQ(Events("show_inter_case").at(1)["case_status"],
              "success:True,True.giveup:True,2,2.fail:True,3,2.net:ReachableViaLocalAreaNetwork.0");

    Ads().ready = true;
    for (const auto& [caseType, left] : {std::pair("game_success", std::tuple(false, 2, 3)),
                                         std::pair("game_giveup", std::tuple(false, 0, 3)),
                                         std::pair("game_fail", std::tuple(false, 0, 0))}) {
        ComeBack();
        EXPECT_EQ(Events("show_inter_case").back()["case_type"], caseType);
        EXPECT_EQ(reasons(), left);
        CloseInterstitial();
    }
    Prefs::SetInt("GiveUpCount", 1);
    ComeBack();
    EXPECT_FALSE(IsAdOpen());
}

TEST_F(HomeScreen, TheMarqueeScrollsTheCountsWithoutAGapAndIgnoresAnEmptyReply) {
    Serve("/findData", {{"total", 1234}, {"success", 56}});
    GoHome();
    const std::string text = TextOf("Overview");
    EXPECT_THAT(text, testing::AllOf(HasSubstr("1234"), HasSubstr("56")));

    const Node& marquee = *FindVisible("Overview");
    int wraps = 0;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        const float before = marquee.LocalPosition().x;
        screen.Frame();
        const float step = marquee.LocalPosition().x - before;
        wraps += step > 0;
        ASSERT_NEAR(step, step > 0 ? marquee.Size().x / 3 : -80.F / 60, step > 0 ? 1.5 : 0.01);
        ASSERT_GE(marquee.WorldRect().max.x, Canvas::Size().x);
    }
    EXPECT_GT(wraps, 0);

    Serve("/findData", Json::object());
    PopUpManager::Instance().UpdateOverview();
    Wait(0.1);
    EXPECT_EQ(TextOf("Overview"), text);
}

TEST_F(HomeScreen, LetsTheLoopSleepWhileItIsCoveredOrHidden) {
    scenario.server.matches.reset();
    GoHome();
    const auto needsFrames = [this] {
        Wait(1);
        screen.CountDrawCalls();
        return Engine::NextDue().value_or(1e9) < Clock::FrameTime() + 1;
    };
    EXPECT_TRUE(needsFrames());
    Node& cover = Build(R"(<image anchor="fill" opaque="true"/>)");
    EXPECT_FALSE(needsFrames());
    cover.Destroy();
    Scenes::Find("HomePanel(Clone)")->SetActive(false);
    EXPECT_FALSE(needsFrames());
}

}  // namespace
}  // namespace tuppo
