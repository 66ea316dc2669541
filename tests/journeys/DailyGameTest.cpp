/*
 * Plays the daily pair of levels and checks the table, the stored counters, the analytics events
 * and the results sent to the server. Tools, a revive and an extra slot are obtained by video or
 * by sharing, and each is checked both when it is paid for and when it is used. A loss sends the
 * player back to the first level, which resets what was gained for the pair. Scenario settings
 * come before GoHome so that they are in place when play starts.
 */
#include "core/GameController.h"
#include "engine/store/Prefs.h"
#include "platform/Settings.h"
#include "shell/player/UserDataController.h"
#include "standins/device/LocalClipboard.h"
#include "support/game/DrivenGame.h"
#include "support/game/PlayTest.h"

namespace tuppo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr int kMostDrawCalls = 12;

// Adds the round through the three tools, which the video and the share case have in common; only
// the step that pays differs.
class DailyGame : public PlayTest {
protected:
    /// Obtains and uses the three tools, paying for each in the given way.
    void UseEachTool(const std::function<void()>& pay, const char* paidBy) {
        ReachSecondLevel();
        for (const auto& [button, name] :
             {std::pair{"undoBtn", "UndoTool"}, std::pair{"pushBtn", "ThrowTool"},
              std::pair{"refreshBtn", "ShuffleTool"}}) {
            SCOPED_TRACE(name);
            // One card in the bar gives each tool something to act on. Undo and throw empty the
            // bar again, so the next round also starts with a single card.
            player.Take(1);
            Wait(0.5);
            const std::string badge = button + std::string("/badge/Text");
            // The plus sign means that none is owned, so the first tap opens the offer and does
            // not run the tool.
            EXPECT_EQ(TextOf(badge), "+");
            Tap(button);
            Wait(0.3);
            Look(fmt::format("game-offer-{}-{}", name, paidBy));
            Tap("confirmBtn");
            pay();
            Wait(0.5);
            EXPECT_EQ(TextOf(badge), "1");
            EXPECT_THAT(Table().BarCards(), SizeIs(1)) << "obtaining a tool does not run it";

            Tap(button);
            Wait(2.2);
            // Shuffling leaves the bar alone, while the other two tools take the card out. The
            // comparison goes through std::string because button is a plain pointer.
            EXPECT_THAT(Table().BarCards(), SizeIs(button == std::string("refreshBtn") ? 1 : 0));
            EXPECT_FALSE(FindVisible(badge));
            // After one use the tool is neither counted nor offered again in this game.
            EXPECT_FALSE(FindPressable(button));
            // The first tap reports 0 tools in hand and the second 1, so num is the stock before
            // the tap.
            EXPECT_THAT(Events(std::string("Click") + name),
                        ElementsAre(Json{{"num", "0"}}, Json{{"num", "1"}}));
            EXPECT_THAT(Events(std::string("Get") + name),
                        ElementsAre(Json{{"result", "1"}, {"which", paidBy}}));
        }
        Look("game-tools-used");
    }
};

TEST_F(DailyGame, FirstStartToAWonPairWhoseSkinOutlastsARestart) {
    GoHome();
    StartDaily();
    Look("game-level1");
    ASSERT_TRUE(player.Win());
    // Levels count from 0 here, so this is the second level, which the events call 2.
    AwaitLevel(1);
    Look("game-level2");
    EXPECT_LE(screen.CountDrawCalls(), kMostDrawCalls);
    ASSERT_TRUE(player.Win());
    Wait(0.5);
    Look("game-win-skin");
    const int skin = UserDataController::Instance().GetUserInfo().skinId;
    EXPECT_NE(skin, 0);

    Tap("OnClickSkin");
    Wait(0.6);
    Look("game-win-name");
    // The result is held back until a name is entered, since it carries the nickname.
    EXPECT_THAT(Sent("/addUserData"), SizeIs(0));
    Tap("nameInputArea");
    screen.Type("Ann");
    Tap("OnClickChangeName");
    Wait(0.5);
    Look("game-win");
    ASSERT_EQ(Server().AcceptedCount("/addUserData"), 1);
    const Json result = Sent("/addUserData")[0];
    EXPECT_EQ(result["isSuccess"], true);
    EXPECT_EQ(result["nickname"], "Ann");
    EXPECT_EQ(result["userSign"], "Ann");
    // The server counts skins from one higher than the client, as the stored value further down
    // confirms.
    EXPECT_EQ(result["skinId"], skin + 1);
    EXPECT_EQ(result["useProp"], false);
    EXPECT_EQ(result["time"], Level().GetDeltaTime());
    EXPECT_EQ(result["mapId"], GameController::Instance().GetMapData().mapId);
    EXPECT_THAT(Events("level_complete"), SizeIs(2));

    Tap("OnClickExit");
    Wait(0.5);
    EXPECT_TRUE(IsHome());

    // The running session has to end before a second game opens the same folder. What is read
    // after that can only come from what was saved.
    TearDown();
    session.reset();
    DrivenGame restarted(folder);
    restarted.Wait(4);
    const Json stored = restarted.Request({{"do", "store"}})["values"];
    // The stored values are strings that hold JSON, so each is parsed once more.
    EXPECT_THAT(ReadJson<std::vector<int>>(stored["UserSkins"].get<std::string>()), testing::Contains(skin));
    EXPECT_EQ(ParseJson(stored["UserInfo"].get<std::string>())["skinId"], skin);
}

TEST_F(DailyGame, OneReviveByVideoThenRetriesUntilTheInterstitial) {
    GoHome();
    ReachSecondLevel();
    ASSERT_TRUE(player.Lose());
    Wait(0.5);
    Look("game-revive");
    Tap("confirmBtn");
    WatchVideo();
    Wait(0.8);
    // The bar was full with 7 cards when the game was lost, and the revive takes 3 of them away.
    EXPECT_THAT(Table().BarCards(), SizeIs(4));
    EXPECT_THAT(Events("revive"), ElementsAre(Json{{"level_id", "2"}, {"session_id", Level().uuid}}));
    Look("game-revived");

    ASSERT_TRUE(player.Lose());
    Wait(0.5);
    Look("game-fail");
    // The second loss offers no further revive, so the count stays at 1 and the result is sent at
    // once.
    EXPECT_THAT(Events("revive_opportunity"), SizeIs(1));
    ASSERT_THAT(Sent("/addUserData"), SizeIs(1));
    EXPECT_EQ(Sent("/addUserData")[0]["isSuccess"], false);
    // The revive alone makes the result count as played with help.
    EXPECT_EQ(Sent("/addUserData")[0]["useProp"], true);
    // A loss earns no skin and is sent as -1, without the shift by one that a won skin gets.
    EXPECT_EQ(Sent("/addUserData")[0]["skinId"], -1);

    Tap("OnClickRestart");
    AwaitLevel(0);
    // The first retry is free of advertisements; the second brings the interstitial, which sets
    // the counter back to 0.
    EXPECT_FALSE(IsAdOpen());
    ASSERT_TRUE(player.Win());
    AwaitLevel(1);
    LoseForGood();
    EXPECT_THAT(TextOf("testCountText"), HasSubstr("1"));
    Tap("OnClickRestart");
    CloseInterstitial();
    AwaitLevel(0);
    EXPECT_EQ(Prefs::GetInt("TryAgainCount"), 0);
    EXPECT_THAT(Events("show_inter_case").back()["case_status"].get<std::string>(),
                testing::StartsWith("status:True,2,2.net:"));
    // The second level was reached twice, but the event is sent only the first time.
    EXPECT_THAT(Events("LV2"), SizeIs(1));
}

TEST_F(DailyGame, EachToolByVideo) {
    GoHome();
    UseEachTool([this] { WatchVideo(); }, "1");
    // One reward for each of the three tools.
    EXPECT_THAT(Events("VideoRewards"), SizeIs(3));
    EXPECT_EQ(Events("reward_btn_click").at(0), (Json{{"ad_ready", "1"},
                                                      {"scene", "scene_pop_UnDo"},
                                                      {"level_id", "2"},
                                                      {"pl_id", Settings::Current().rewardedPlacementId},
                                                      {"format", "3"}}));
}

TEST_F(DailyGame, EachToolByShare) {
    // Without a ready advertisement the offer turns to sharing, so no button for a rewarded video
    // may be reported as shown.
    scenario.ads.ready = false;
    scenario.server.shareLink = "https://pelltuppo.example/get";
    GoHome();
    UseEachTool(
        [this] {
            Look("game-share-sheet");
            Tap("CopyShare");
        },
        "0");
    // The link from the scenario is appended to the message that lands on the clipboard.
    EXPECT_EQ(standins::LocalClipboard::Copied(),
              "Because of this tuppo I haven't slept well for days! https://pelltuppo.example/get");
    EXPECT_THAT(Events("reward_btn_show"), SizeIs(0));
}

TEST_F(DailyGame, TheExtraSlotLastsForThePairAndIsOfferedAgainAfterIt) {
    GoHome();
    StartDaily();
    Tap("OnClickCardIncrement");
    Wait(0.3);
    Look("game-offer-slot");
    Tap("confirmBtn");
    CloseVideoEarly();
    Wait(0.5);
    // Closing the video early leaves the bar at its usual 7 slots, and the offer can be opened
    // again.
    EXPECT_EQ(Table().MAX_SELECT_COUNT, 7);

    Tap("OnClickCardIncrement");
    Tap("confirmBtn");
    WatchVideo();
    Wait(0.5);
    EXPECT_THAT(Events("GetAddLocation"),
                ElementsAre(Json{{"result", "0"}, {"which", "1"}}, Json{{"result", "1"}, {"which", "1"}}));
    // Both videos count as shown, including the one that earned nothing.
    EXPECT_EQ(Prefs::GetInt("ShowAdsCount"), 2);
    ASSERT_TRUE(player.Win());
    AwaitLevel(1);
    LoseForGood();
    // The loss comes only with the eighth card, on the second level, so the slot has outlasted the
    // change of level.
    EXPECT_THAT(Table().BarCards(), SizeIs(8));

    Tap("OnClickRestart");
    AwaitLevel(0);
    // A restart begins a new pair, so the slot is gone and can be obtained once more.
    EXPECT_EQ(Table().MAX_SELECT_COUNT, 7);
    EXPECT_TRUE(FindPressable("OnClickCardIncrement"));
}

TEST_F(DailyGame, GivingUpCountsOneLossAndTakesTheBannerAway) {
    scenario.server.banner = true;
    GoHome();
    ReachSecondLevel();
    Look("game-banner");
    EXPECT_TRUE(FindVisible("bannerBtn"));
    EXPECT_LE(screen.CountDrawCalls(), kMostDrawCalls);
    OpenGiveUpDialog();
    Look("game-giveup");
    EXPECT_TRUE(ShowsTerm("Giveup/Revive"));
    // Measured while the revive is still unused, to compare with the dialog after it.
    const float fullHeight = FindVisible("PopupGiveupPanel(Clone)")->Size().y;
    Tap("TrayAgain");
    Wait(0.5);

    ASSERT_TRUE(player.Lose());
    Tap("confirmBtn");
    WatchVideo();
    OpenGiveUpDialog();
    Look("game-giveup-short");
    EXPECT_FALSE(ShowsTerm("Giveup/Revive"));
    // Once the revive is spent its hint disappears, and the panel is 200 units shorter.
    EXPECT_EQ(FindVisible("PopupGiveupPanel(Clone)")->Size().y, fullHeight - 200);
    Tap("giveupBtn");
    Wait(1);
    EXPECT_TRUE(IsHome());
    EXPECT_FALSE(FindVisible("bannerBtn"));
    // The loss before the revive sends nothing; only giving up does. The counters below rise by
    // one for the same reason, and no fail page is opened.
    ASSERT_THAT(Sent("/addUserData"), SizeIs(1));
    EXPECT_EQ(Sent("/addUserData")[0]["isSuccess"], false);
    EXPECT_THAT(Events("FailPageView"), SizeIs(0));
    EXPECT_EQ(Prefs::GetInt("GiveUpCount"), 1);
    EXPECT_EQ(Prefs::GetInt("GameFailCount"), 1);
    EXPECT_EQ(UserDataController::Instance().GetUserTodayRecord().tryTimes, 1);
}

TEST_F(DailyGame, IsPlayableWithTheServerUnreachable) {
    AllowError("");
    // Replaced before GoHome, so that the game's requests fail from the beginning.
    Settings::Current().gameServerUrl = "http://127.0.0.1:1";
    GoHome();
    ReachSecondLevel();
    LoseForGood();
    Tap("OnClickExit");
    Wait(0.5);
    EXPECT_TRUE(IsHome());
    // The loss is counted on the device even though no result can be delivered.
    EXPECT_EQ(Prefs::GetInt("FailCount"), 1);
    EXPECT_EQ(Log::UncaughtCount(), 0);
}

}  // namespace
}  // namespace tuppo
