#include "adsdk/policy/AdsController.h"
#include "engine/ui/Image.h"
#include "standins/device/LocalPushMessaging.h"
#include "support/game/DrivenGame.h"
#include "support/game/PlayTest.h"

namespace tuppo {
namespace {

class PromotionsTest : public PlayTest {
protected:
    void Announce(const char* scenarioName) {
        scenario.server.promotion = standins::LoadScenario(scenarioName).server.promotion;
    }
    void Push() {
        session->Push().Deliver({{"isActiveAutoShow", "true"}});
        Wait(0.5);
    }
    static bool IsShown() { return FindPressable("CloseActivity") != nullptr; }
};

class EachViewTest : public PromotionsTest, public testing::WithParamInterface<const char*> {
protected:
    EachViewTest() { Announce(GetParam()); }
    std::string Shot(const char* moment) const { return fmt::format("promotion-{}-{}", GetParam(), moment); }
};
INSTANTIATE_TEST_SUITE_P(Promotions, EachViewTest, testing::Values("single-offer", "showcase"));

TEST_P(EachViewTest, OpensOnArrivalFromTheEntranceAndOnAPush) {
    GoHome(Dialogs::Keep);
    Look(Shot("arrival"));
    EXPECT_TRUE(Shows(scenario.server.promotion->title));
    EXPECT_THAT(FindVisible("bgImg")->Get<Image>().GetSprite().Name(), testing::EndsWith("background.png"));
    Tap("CloseActivity");
    EXPECT_FALSE(IsShown());
    Wait(1);
    Look(Shot("entrance"));
    EXPECT_THAT(TextOf("Active/countdownText"), testing::StartsWith("19:59:5"));

    Tap("Active");
    Tap("CloseActivity");
    Push();
    Tap("CloseActivity");

    std::vector<std::string> reasons;
    for (const Json& event : Events("sdk_active_show")) reasons.push_back(event["from"]);
    EXPECT_THAT(reasons, testing::ElementsAre("FromProactiveDisplay", "FromButton", "FromFCM"));
    EXPECT_EQ(Events("sdk_active_close").size(), 3U);
}

TEST_P(EachViewTest, ComesBeforeTheNextOfferAfterTheFifthLostGame) {
    GoHome();
    StartDaily();
    Push();
    EXPECT_FALSE(IsShown()) << "a push does not interrupt a game";
    for (int lost = 0; lost < 5; ++lost) {
        ASSERT_TRUE(player.Win());
        AwaitLevel(1);
        LoseForGood();
        Tap("OnClickRestart");
        Wait(0.5);
        if (IsAdOpen()) CloseInterstitial();
        AwaitLevel(0);
    }

    Tap("OnClickUndo");
    Wait(0.5);
    Look(Shot("game"));
    EXPECT_FALSE(FindVisible("gameItemPanel"));
    Tap("CloseActivity");
    Tap("OnClickClose");

    OpenGiveUpDialog();
    Tap("Giveup");
    ASSERT_TRUE(WaitUntil(IsHome));
    Wait(0.5);
    if (IsAdOpen()) CloseInterstitial();
    Push();
    EXPECT_TRUE(IsShown());
}

TEST_F(PromotionsTest, ThePlayersOfferOpensWhenThePromotionRunsOutInFrontOfIt) {
    Announce("showcase");
    scenario.server.promotion->secondsLeft = 12;
    scenario.remoteValues["ShowNoAdsVideoCount"] = "1";
    GoHome();
    StartDaily();
    Tap("OnClickUndo");
    Wait(0.5);
    EXPECT_TRUE(IsShown());
    ASSERT_TRUE(WaitUntil([] { return FindPressable("OnClickConfirm") != nullptr; }, 12));
    EXPECT_FALSE(Scenes::Find("Active")->IsActive());
}

TEST_F(PromotionsTest, AnOffersVideoPlaysAndLeavesTheGameItsOwn) {
    Announce("showcase");
    GoHome(Dialogs::Keep);
    Tap("ShowAd");
    WatchVideo();
    EXPECT_TRUE(IsShown());
    EXPECT_TRUE(AdsController::Instance().AdIsVailable(AdsPlacement::Ad, AdsType::RewardVideo));
}

TEST_F(PromotionsTest, AServerThatNeverAnswersHoldsUpNeitherPlayNorQuitting) {
    Announce("showcase");
    StartSession();
    HoldReplies("/obtain_config");
    GoHome();
    StartDaily();
    EXPECT_TRUE(player.Win());
    // The held request may still be on its way to the server on a busy machine.
    AwaitNetwork([this] { return Server().HeldReplyCount() > 0; });
    EXPECT_EQ(Server().HeldReplyCount(), 1);
    session.reset();
}

TEST_F(PromotionsTest, ASecondRunTakesItsPicturesFromDisk) {
    Announce("single-offer");
    StartSession();
    const std::vector<std::string> arguments = {"--settings", Server().WriteClientSettings().string(),
                                                "--now", std::to_string(kStartMillis / 1000 + 60)};
    std::vector<int> downloadsSoFar;
    for (int run = 0; run < 2; ++run) {
        DrivenGame game(folder / "player", arguments);
        game.Wait(6);
        EXPECT_TRUE(game.Shows("Garden Gift"));
        downloadsSoFar.push_back(Server().AcceptedCount(".png"));
    }
    EXPECT_THAT(downloadsSoFar, testing::ElementsAre(9, 9));
}

}  // namespace
}  // namespace tuppo
