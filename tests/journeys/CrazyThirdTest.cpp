/*
 * Plays the crazy third mode and follows its daily tries, which are checked on the screen, in the
 * manager and in the requests sent. A start uses up a free try, and when none is left a watched
 * video pays for the next one. The cases run through a loss and a paid win, a start that the
 * server fails, and a surrender with the banner showing.
 */
#include "modes/crazy/CrazyThirdManager.h"
#include "shell/player/UserDataController.h"
#include "support/game/PlayTest.h"

namespace tuppo {
namespace {

using testing::EndsWith;
using testing::SizeIs;

using CrazyThird = PlayTest;

// The form is itself JSON text inside the envelope, so it has to be parsed a second time.
Json FormOf(const Json& envelope) {
    return ParseJson(envelope.at("formData").get<std::string>());
}

int TriesLeft() {
    return CrazyThirdManager::Instance().GetActivityCount().first;
}

TEST_F(CrazyThird, AFreeTryIsLostOnTheBeltAndAPaidOneWinsTheChef) {
    // With a single free try, the first retry already has to be paid for.
    scenario.server.crazyThird->triesPerDay = 1;
    GoHome();
    StartCrazyThird();
    Look("game-crazy");
    EXPECT_LE(screen.CountDrawCalls(), 12);
    // The try is spent at the start, not at the end of the game.
    EXPECT_EQ(TriesLeft(), 0);
    ASSERT_TRUE(player.LoseOnBelt());
    Wait(0.5);
    Look("game-crazy-fail");
    EXPECT_THAT(Events("level_complete"), SizeIs(0));
    EXPECT_THAT(Events("revive_opportunity"), SizeIs(0));
    EXPECT_TRUE(ShowsTerm("CrazyMenu/no_Result"));
    EXPECT_TRUE(FindVisible("reChallangeBtn/Image"));

    Tap("OnClickRestart");
    CloseVideoEarly();
    // A video closed early pays for nothing, so no second start is sent.
    EXPECT_THAT(Sent("/third/start"), SizeIs(1));
    // The second retry of the day brings an interstitial, which leaves no room for the video.
    Tap("OnClickRestart");
    CloseInterstitial();
    Tap("OnClickRestart");
    FixDeal();
    WatchVideo();
    AwaitLevel(kCrazyThirdLevel);
    // A paid try leaves the count at 0 and does not push it below.
    EXPECT_EQ(TriesLeft(), 0);

    Tap("OnClickCardIncrementLv3");
    Wait(0.3);
    Look("game-offer-belt");
    Tap("confirmBtn");
    WatchVideo();
    Wait(0.5);
    EXPECT_EQ(Table().MAX_SELECT_COUNT_LV3, 5);
    ASSERT_TRUE(player.Win());
    Tap("OnClickSkin");
    Wait(0.6);
    Look("game-crazy-win");
    EXPECT_FALSE(FindVisible("namePanel"));
    EXPECT_TRUE(FindVisible("areaRankText"));
    EXPECT_EQ(UserDataController::Instance().GetUserInfo().skinId, 40);

    const auto starts = Sent("/third/start");
    const auto finishes = Sent("/third/complete");
    // Three presses of the restart button lead to just one more start, the one whose video was
    // watched.
    ASSERT_THAT(starts, SizeIs(2));
    ASSERT_THAT(finishes, SizeIs(2));
    EXPECT_EQ(FormOf(starts[0])["adView"], false);
    EXPECT_EQ(FormOf(starts[1])["adView"], true);
    EXPECT_EQ(FormOf(finishes[0])["skinId"], 0);
    // The server's skin numbers are one higher than the local ones: 40 is sent as 41.
    EXPECT_EQ(FormOf(finishes[1])["skinId"], 41);
    EXPECT_EQ(FormOf(finishes[1])["success"], true);
    EXPECT_EQ(Sent("/addUserData").back()["skinId"], 41);
}

TEST_F(CrazyThird, AFailedStartGoesHomeAndCostsNothing) {
    GoHome();
    FailRequests("/third/start");
    Tap("ShowCrazyChallenge");
    Wait(0.5);
    EXPECT_TRUE(IsHome());
    EXPECT_TRUE(ShowsTerm("network_error"));
    // The failed start must give up none of the three tries, and the daily game must still open
    // afterwards.
    EXPECT_EQ(TriesLeft(), 3);
    EXPECT_THAT(Sent("/addUserData"), SizeIs(0));
    EXPECT_EQ(UserDataController::Instance().GetUserTodayRecord().tryTimes, 0);
    StartDaily();
}

TEST_F(CrazyThird, ItsToolsStayAboveTheBannerAndItHasItsOwnGiveUp) {
    scenario.server.banner = true;
    GoHome();
    StartCrazyThird();
    Look("game-crazy-banner");
    // With y growing upwards, the button's lower edge must clear the banner's upper edge, give or
    // take one unit.
    EXPECT_GE(FindVisible("undoBtn")->WorldRect().min.y, FindVisible("bannerBtn")->WorldRect().max.y - 1);
    LoseForGood();
    EXPECT_THAT(TextOf("reChallangeBtn/Text"), EndsWith(" (2/3)"));
    Tap("OnClickRestart");
    AwaitLevel(kCrazyThirdLevel);

    OpenGiveUpDialog();
    Look("game-crazy-giveup");
    Tap("giveupBtn");
    Wait(1);
    EXPECT_TRUE(IsHome());
    EXPECT_EQ(Events("click_btn_case").back()["case_type"], "game_giveuplv3");
    // Of three tries, the first start leaves 2, as the button shows, and the restart leaves 1.
    // Giving up costs no further try.
    EXPECT_EQ(TriesLeft(), 1);
}

}  // namespace
}  // namespace tuppo
