/*
 * Plays matches against the robot rival from the search to the result popup. The tests reach the
 * board through the steps of MatchTest, play it with the table player, and let AwaitResult sit out
 * the rest of the three minutes. They then compare what the popup shows with the score upload, the
 * stored win count of the day and the log.
 */
#include "core/table/GameTable.h"
#include "engine/codec/Digest.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Slider.h"
#include "journeys/pvp/MatchTest.h"
#include "modes/pvp/RobotEngine.h"
#include "shell/TimeUtil.h"
#include "shell/player/UserDataController.h"
#include "shell/popups/PopUpManager.h"
#include "support/game/TablePlayer.h"

namespace tuppo {
namespace {

class RobotMatchTest : public MatchTest {
protected:
    void StartMatch() {
        OpenMatchScreen();
        // Leaves three tickets, of which the next tap spends one.
        ClaimFreeTickets();
        Tap("StartRandomMatch");
        AwaitMatch();
    }

    static float Bar(std::string_view name) { return FindVisible(name)->Get<Slider>().Value(); }
    // An empty argument matches the lines of both outcomes, so a count of 0 for it means that
    // neither a win nor a loss was logged.
    int WeightUpdates(const char* isWin) const { return CountLogged(fmt::format("isWin:{}", isWin)); }

    TablePlayer player{screen};
};

TEST_F(RobotMatchTest, TheSearchLeadsToAMatchThatAClearedBoardWins) {
    OpenMatchScreen();
    ClaimFreeTickets();
    Wait(2);
    Tap("StartRandomMatch");
    // The rival turns up between this look at 0.9 seconds and the next one at about 1.1, so longer
    // waits here would miss the searching state.
    Wait(0.9);
    Look("pvp-search");
    EXPECT_EQ(TextOf("opponentName"), "Searching...");
    Wait(0.2);
    EXPECT_FALSE(FindVisible("confirmBtn"));
    EXPECT_THAT(TextOf("opponentName"), ::testing::MatchesRegex("tuppo[0-9]{6}"));
    // Kept to check that the match is played against the same face that the search found.
    const std::string rival = SpriteOf("opponentTuppo");
    Wait(1.7);
    Look("pvp-search-found");
    EXPECT_FALSE(GameTable::Live());
    Wait(2.4);
    Look("pvp-count-down");
    EXPECT_EQ(SpriteOf("countDown"), "Textures/Pvp/Num2");
    EXPECT_EQ(SpriteOf("opponent/opponentTuppo"), rival);
    EXPECT_EQ(TextOf("time"), "3:00");
    AwaitMatch();
    Wait(0.2);
    Look("pvp-start-flag");
    // The background of the count-down is gone by now, but its picture stays a moment longer as
    // the start flag.
    EXPECT_EQ(SpriteOf("countDown"), "Textures/Pvp/Num0");

    player.Take(40);
    EXPECT_FALSE(FindVisible("countDown"));
    Look("pvp-robot-match");
    ASSERT_TRUE(player.Win());
    Wait(1);
    Look("pvp-board-cleared");
    EXPECT_TRUE(FindVisible("pvpEmpty"));
    EXPECT_TRUE(FindPressable("pvpSettingBtn"));
    // A cleared board brings no more points while the clock runs on, so this score must come back
    // in both the popup and the upload.
    const std::string score = TextOf("playerScoreText");

    AwaitResult("PvpSuccessPanel", 180);
    Look("pvp-won");
    EXPECT_EQ(TextOf("playerScore"), score);
    // One line for each second of the 3:00 on the clock.
    EXPECT_EQ(CountLogged("StartTimeCountDown pvpCurrentTime:"), 180);
    EXPECT_EQ(WeightUpdates("True"), 1);
    // The day, then the wins on that day.
    EXPECT_EQ(Prefs::GetString("PvpInviteTodaySplinter"), "20250312-1");
    EXPECT_NEAR(Bar("progressSlider"), 0.165, 1e-4);
    EXPECT_EQ(Events("int_ad_show").size(), 1U);

    const Json upload = Sent("/recordScore").at(0);
    EXPECT_EQ(upload["successUnionId"], PlayerId());
    EXPECT_EQ(upload["sourceScore"], std::stoi(score));
    EXPECT_EQ(upload["targetScore"], std::stoi(TextOf("opponentScore")));
    EXPECT_EQ(upload["times"], 600);
    EXPECT_EQ(upload["skinId"], 1);
    EXPECT_EQ(Server().RefusedCount(), 0);

    Tap("PvpSuccessPanel(Clone)/closeBtn");
    Wait(0.5);
    EXPECT_TRUE(FindPressable("StartRandomMatch"));
    // Three free tickets less the one spent on this match.
    EXPECT_EQ(TextOf("ticketCountTxt"), "2");
}

TEST_F(RobotMatchTest, AFullBarCostsTenPointsAndPlayGoesOnToALoss) {
    StartMatch();
    EXPECT_EQ(GameTable::Live()->MAX_SELECT_COUNT, 8);
    ASSERT_TRUE(player.Lose());
    Wait(1);
    Look("pvp-slot-full");
    EXPECT_TRUE(ShowsTerm("Pvp/SlotFullDesc"));
    // The score starts at 0, so the penalty takes it below zero. The match is not over, and the
    // bar has room again.
    EXPECT_EQ(TextOf("playerScoreText"), "-10");
    EXPECT_EQ(GameTable::Live()->GetState(), GameTable::State::Playing);
    EXPECT_LT(GameTable::Live()->BarCards().size(), 8U);

    // The time runs out behind the settings, which must not stay over the result.
    Tap("pvpSettingBtn");
    AwaitResult("PvpFailPanel", 180);
    Look("pvp-lost");
    EXPECT_FALSE(IsOpen("PopupSettingPanel"));
    // A bar shows the player's share plus 0.02. A score below zero counts as no share, which
    // leaves 0.02 here, while the rival's full share stops at 1.
    EXPECT_NEAR(Bar("playerSlider"), 0.02, 1e-4);
    EXPECT_EQ(Bar("opponentSlider"), 1);
    // The robot wins under an id made from the player's own, the MD5 of it in hex.
    EXPECT_EQ(Sent("/recordScore").at(0)["successUnionId"], Md5Hex(PlayerId()));
    EXPECT_EQ(WeightUpdates("False"), 1);
    EXPECT_EQ(Prefs::GetString("PvpInviteTodaySplinter"), "20250312-0");
}

TEST_F(RobotMatchTest, EveryToolIsOwnedFromTheStartAndRunsAtTheFirstTap) {
    StartMatch();
    for (const std::string button : {"undoBtn", "pushBtn", "refreshBtn"})
        EXPECT_EQ(TextOf(button + "/badge/Text"), "1") << button;
    // Undo needs a card in the bar to take back.
    player.Take(1);
    Wait(0.5);
    Tap("undoBtn");
    Wait(0.5);
    EXPECT_FALSE(FindVisible("gameItemPanel"));
    EXPECT_THAT(GameTable::Live()->BarCards(), ::testing::IsEmpty());
    EXPECT_FALSE(FindPressable("undoBtn"));

    // The match is a chain of one level, which yet counts as the second.
    ASSERT_TRUE(player.Win());
    EXPECT_EQ(Events("level_enter").at(0)["level_id"], "1");
    EXPECT_EQ(Events("level_complete").at(0)["level_id"], "2");
}

TEST_F(RobotMatchTest, GivingUpLosesAtOnceAndTheNextMatchStartsAfresh) {
    StartMatch();
    Wait(56.5);
    EXPECT_EQ(TextOf("time"), "2:05");
    Wait(3);
    // Set before giving up, because the upload goes out as the match ends. The result popup has to
    // open even so.
    Refuse("/recordScore", 4000);
    GiveUp();
    Wait(0.8);
    EXPECT_TRUE(ShowsTerm("Pvp/UploadFail"));
    AwaitResult("PvpFailPanel");
    EXPECT_EQ(Sent("/recordScore").at(0)["times"], 480);

    Tap("Replay");
    AwaitMatch();
    EXPECT_EQ(TextOf("time"), "3:00");
    EXPECT_EQ(TextOf("opponentScoreText"), "0");
    // Stays short of the 180 seconds of the second match, but outlasts the two minutes that the
    // first had left. A clock still running from the first would end in this time and send a
    // second upload.
    Wait(175);
    EXPECT_EQ(Sent("/recordScore").size(), 1U);
    EXPECT_EQ(WeightUpdates(""), 0);
}

TEST_F(RobotMatchTest, AGiveUpThatComesAfterTheEndChangesNothingAndADrawNoWeight) {
    StartMatch();
    // With the robot stopped and no card played, neither side scores, which makes the draw.
    RobotEngine::Instance().Stop();
    // Opened early, so that the give-up button is at hand in the last moment.
    Tap("pvpSettingBtn");
    ASSERT_TRUE(WaitUntil([] { return TextOf("time") == "0:02"; }, 180));
    Wait(0.8);
    Tap("Giveup");
    AwaitResult("PvpEqualityPanel");
    Look("pvp-draw");

    EXPECT_TRUE(FindPressable("Replay"));
    // A give-up that still counted would show the fail popup or report the result twice.
    EXPECT_EQ(Events("BattleResultPage").size(), 1U);
    ASSERT_EQ(Sent("/recordScore").size(), 1U);
    EXPECT_EQ(Sent("/recordScore")[0]["successUnionId"], "");
    EXPECT_EQ(WeightUpdates(""), 0);
    EXPECT_NEAR(Bar("playerSlider"), 0.52, 1e-4);
}

TEST_F(RobotMatchTest, TheBarsShowEachPlayersShare) {
    OpenMatchScreen();
    // 30 of 40 points are a share of 0.75 and 10 are 0.25. With the added 0.02 the bars stand at
    // 0.77 and 0.27.
    PopUpManager::Instance().ShowPvpSuccessPanel(30, 10, 1, 2, false);
    AwaitResult("PvpSuccessPanel");
    EXPECT_NEAR(Bar("playerSlider"), 0.77, 1e-4);
    EXPECT_NEAR(Bar("opponentSlider"), 0.27, 1e-4);
}

TEST_F(RobotMatchTest, SixWinsInADayEarnTheLimitedSkinOnce) {
    // Five wins of the day before. If they carried over, the first win today would already earn
    // the skin, and the check inside the loop would fail.
    Prefs::SetString("PvpInviteTodaySplinter", "20250311-5");
    Prefs::SetString("CollectSplinterCount", "2");
    const auto wornSkin = [] { return UserDataController::Instance().GetUserInfo().skinId; };
    StartMatch();
    for (int wins = 1;; ++wins) {
        ASSERT_TRUE(player.Win());
        AwaitResult("PvpSuccessPanel", 180);
        if (wins == 6) break;
        Tap("GetTuppoSkin");
        ASSERT_EQ(wornSkin(), 0);
        Tap("Replay");
        // The first match and the replays after wins 1 and 2 use up the three free tickets. From
        // the third win on, Replay finds none, and a video has to earn one.
        if (wins >= 3) {
            Tap("GetRewardAdTicket");
            WatchVideo();
            Tap("StartRandomMatch");
        }
        AwaitMatch();
    }
    EXPECT_FALSE(Prefs::HasKey("CollectSplinterCount"));
    EXPECT_TRUE(FindVisible("star"));
    Look("pvp-skin-ready");

    Tap("GetTuppoSkin");
    Wait(0.5);
    Look("pvp-skin-won");
    EXPECT_EQ(wornSkin(), 26 + TimeUtil::GetPvpDate());
    EXPECT_EQ(SpriteOf("tuppoIcon"), fmt::format("Textures/TuppoIcon/tuppo{}", wornSkin()));

    Tap("okBtn");
    // A second tap on the prize must neither open the skin popup nor report the skin again.
    Tap("GetTuppoSkin");
    Wait(0.5);
    Look("pvp-screen-skin-owned");
    EXPECT_EQ(Events("GetLimitedSkin").size(), 1U);
    EXPECT_FALSE(FindVisible("star") || FindVisible("sun") || IsOpen("PvpGetSkinPanel"));
    EXPECT_EQ(SpriteOf("avatarImg"), SpriteOf("prizeTuppo"));
    EXPECT_EQ(Server().AcceptedCount("/recordScore"), 6);
}

}  // namespace
}  // namespace tuppo
