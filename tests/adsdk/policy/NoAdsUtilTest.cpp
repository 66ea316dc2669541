/*
 * Tests when the no-ads offer is due and how it shares the screen with a promotion. Counters of
 * ads and failed games arm a flag, and CheckIsShowNoAds acts on it and then lets the game continue
 * through a callback. The fixture counts those continuations.
 */
#include "adsdk/policy/NoAdsUtil.h"

#include "activities/ZubActivityManager.h"
#include "engine/base/Clock.h"
#include "engine/store/Prefs.h"
#include "shell/Constant.h"
#include "shell/home/HomePanel.h"
#include "support/game/PlayTest.h"

namespace tuppo {
namespace {

class OfferPacing : public PlayTest {
protected:
    /// The first offer of the day is due for the promotion.
    void StartWithPromotion() {
        // Takes only the promotion from the other scenario and leaves the rest of this one as it
        // was.
        scenario.server.promotion = standins::LoadScenario("single-offer").server.promotion;
        scenario.remoteValues["ShowNoAdsVideoCount"] = "1";
        GoHome();
        ASSERT_TRUE(ZubActivityManager::Instance().isAcivityConfigReady());
        StartDaily();
    }

    void Check() {
        pacing.CheckIsShowNoAds([this] { ++continued; }, true);
    }

    NoAdsUtil& pacing = NoAdsUtil::Instance();
    int continued = 0;
};

TEST_F(OfferPacing, EveryThresholdArmsItAndMidnightClearsOnlyTheCounters) {
    StartSession();
    Constant::ShowNoAdsVideoCount = 0;
    Check();
    for (int game = 1; game <= 6; ++game) {
        // Disarmed before each game, so the flag shows what this game alone did: armed at games 3
        // and 6, not at 4 or 5. Game 6 leaves it armed for the checks below.
        pacing.isShowNoAds = false;
        pacing.AddShowAdCount();
        pacing.AddGameFailCount();
        EXPECT_EQ(pacing.isShowNoAds, game % 3 == 0) << game;
    }
    Check();
    EXPECT_EQ(Prefs::GetInt("GameFailCount"), 6);

    // A full day ahead, so the date changes whatever the time is now.
    Clock::SetVirtualNow(Clock::NowMillis() + 24 * 60 * 60 * 1000);
    Check();
    EXPECT_FALSE(Prefs::HasKey("GameFailCount") || Prefs::HasKey("ShowAdsCount"));
    EXPECT_TRUE(pacing.isShowNoAds) << "no promotion was ready";
    EXPECT_EQ(continued, 3);
}

TEST_F(OfferPacing, ThePromotionComesBeforeTheOfferWhichOpensOnce) {
    StartWithPromotion();
    Tap("undoBtn");
    Wait(1);
    Look("game-promotion");
    EXPECT_FALSE(FindVisible("gameItemPanel"));
    EXPECT_FALSE(ZubActivityManager::Instance().showEnable);
    Tap("CloseActivity");
    Tap("cancleBtn");
    Wait(0.5);

    // The first promotion left this off. The second comes from another source, and closing it must
    // not open the offer again.
    ZubActivityManager::Instance().showEnable = true;
    ASSERT_TRUE(ZubActivityManager::Instance().ShowActivity(DisplaySource::FromFCM));
    Tap("CloseActivity");
    Wait(1);
    EXPECT_FALSE(FindVisible("gameItemPanel"));
}

TEST_F(OfferPacing, APromotionThatDeclinesToShowDoesNotSwallowTheOffer) {
    StartWithPromotion();
    // One minute past the promotion's end: 100 seconds left would move the clock by 160,000 ms.
    Clock::SetVirtualNow(Clock::NowMillis() + 1000LL * (scenario.server.promotion->secondsLeft + 60));
    pacing.isShowNoAds = true;
    Check();
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(HomePanel::activityCloseCallback);
    EXPECT_FALSE(pacing.isShowNoAds);
}

}  // namespace
}  // namespace tuppo
