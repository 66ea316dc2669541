/*
 * Drives the ad policy against a sample ad SDK, from the start of analytics through rewarded
 * videos, interstitials and banners to the reported events. A test adjusts the scenario first,
 * then starts the session and analytics, on which the ads depend, and only then shows anything.
 * Rewarded shows add their answers to one list, so its length tells how often callbacks ran and
 * its values tell who was paid.
 */
#include "adsdk/ZubRewardVideoAd.h"
#include "adsdk/policy/AdsController.h"
#include "adsdk/policy/BannerUtil.h"
#include "adsdk/policy/InterstitialAdUtil.h"
#include "platform/Settings.h"
#include "services/analytics/FirebaseManager.h"
#include "shell/TuppoConfig.h"
#include "standins/device/EventFile.h"
#include "support/game/GameTest.h"

namespace tuppo {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdPolicyTest : public GameTest {
protected:
    // Whatever a test changes in the scenario has to be set before this call. The second of
    // waiting lets the ads start and load.
    void StartAds() {
        StartSession();
        FirebaseManager::Instance().Init();
        Wait(1);
    }

    bool IsReady() { return ads.AdIsVailable(AdsPlacement::Ad, AdsType::RewardVideo); }
    bool Show() {
        return ads.ShowAds(
            AdsPlacement::Ad, [this](bool hasReward) { results.push_back(hasReward); }, AdsType::RewardVideo);
    }

    // Expects every kind of request to be refused quietly: no ad opens and no callback runs. The
    // interstitial opportunity is still reported, with ad_ready at "0".
    void ExpectNoAds() {
        EXPECT_FALSE(IsReady());
        EXPECT_FALSE(Show());
        EXPECT_FALSE(InterstitialAdUtil::Instance().ReportOpportunity());
        EXPECT_EQ(Events("int_opportunity").at(0)["ad_ready"], "0");
        InterstitialAdUtil::Instance().Show();
        Wait(1);
        EXPECT_FALSE(IsAdOpen());
        EXPECT_THAT(results, IsEmpty());
    }

    AdsController& ads = AdsController::Instacne_;
    std::vector<bool> results;
};

TEST_F(AdPolicyTest, OnlyAVideoWatchedToItsEndIsRewarded) {
    EXPECT_FALSE(IsReady());
    StartAds();
    // Neither another format at this placement nor a video at another placement is on offer.
    EXPECT_FALSE(ads.AdIsVailable(AdsPlacement::Ad, AdsType::Interstitial));
    EXPECT_FALSE(ads.AdIsVailable(AdsPlacement::Default, AdsType::RewardVideo));

    ASSERT_TRUE(Show());
    WatchVideo();
    // The next video is ready as soon as the first one is over.
    ASSERT_TRUE(Show());
    CloseVideoEarly();
    // Leaves time for a new video to load after the early close.
    Wait(5);
    EXPECT_THAT(results, ElementsAre(true, false));
    EXPECT_TRUE(IsReady());
}

TEST_F(AdPolicyTest, TheCloseOfSomeoneElsesVideoDoesNotPayAgain) {
    StartAds();
    ASSERT_TRUE(Show());
    WatchVideo();

    // Shown past the controller, so no callback of the policy belongs to this video.
    ZubSDK::ZubRewardVideoAd::GetZubRewardVideoAd()->ShowRewardVideo("a-promotions-offer");
    // The ready check hands the listener slot back to the policy.
    IsReady();
    WatchVideo();
    // Both rewards reached the policy's listener, yet only the first, which had a callback
    // waiting, was paid out.
    EXPECT_EQ(CountLogged("OnRewardedVideoRewarded:"), 2);
    EXPECT_THAT(results, ElementsAre(true));
}

// The same without the controller in between, which guards its callback as well.
TEST_F(AdPolicyTest, TheInterfaceAnswersEachShowOnce) {
    StartAds();
    const std::string placement = ads.GetPlacementId(AdsPlacement::Ad);
    AdsInterface videos;
    ASSERT_TRUE(videos.LoadAdsResources(AdsType::RewardVideo, placement));
    // The load has to finish before this separate interface can show the video.
    Wait(1);
    ASSERT_TRUE(videos.ShowAds(AdsType::RewardVideo, placement,
                               [this](bool hasReward) { results.push_back(hasReward); }));
    WatchVideo();

    ZubSDK::ZubRewardVideoAd::GetZubRewardVideoAd()->ShowRewardVideo("a-promotions-offer");
    videos.AdIsVailable(AdsType::RewardVideo, placement);
    WatchVideo();
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(AdPolicyTest, ASecondRequestTakesOverTheOpenVideoAndItsCallbackMayShowTheNext) {
    StartAds();
    ASSERT_TRUE(Show());
    Wait(0.5);
    std::vector<bool> second;
    // Asks for another video from inside the answer to the last one, so the interface has to be
    // ready for a new show before it runs the callback.
    const auto showNext = [&](bool hasReward) {
        EXPECT_TRUE(Show());
        second.push_back(hasReward);
    };
    ASSERT_TRUE(ads.ShowAds(AdsPlacement::Ad, showNext, AdsType::RewardVideo));
    WatchVideo();
    EXPECT_THAT(second, ElementsAre(true));
    // The first request is dropped without an answer once the second has taken over its video.
    EXPECT_THAT(results, IsEmpty());
    CloseVideoEarly();
    // This false belongs to the show started inside the callback, not to the replaced first
    // request.
    EXPECT_THAT(results, ElementsAre(false));
}

TEST_F(AdPolicyTest, QuittingDuringAVideoIsClean) {
    StartAds();
    ASSERT_TRUE(Show());
    // The SDK's threads have yet to deliver the video's start.
    session.reset();
    // Ending the session neither answers the open request nor leaves a task behind.
    EXPECT_THAT(results, IsEmpty());
    EXPECT_EQ(Tasks::Count(), 0);
}

TEST_F(AdPolicyTest, EachImpressionIsReportedToAttribution) {
    StartAds();
    ASSERT_TRUE(Show());
    CloseVideoEarly();

    std::vector<Json> lines = standins::EventFile("attribution").Read();
    // One impression makes two records: the revenue with its source, then an income event with the
    // same amount.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0]["adRevenue"],
              ParseJson(R"({"source": "applovin_max_sdk", "revenue": 0.01, "currency": "USD",
        "network": "sample-network", "unit": "sample-unit", "placement": "sample-rewarded"})"));
    EXPECT_EQ(lines[1]["event"], ParseJson(R"({"token": "income", "revenue": 0.01, "currency": "USD"})"));
}

TEST_F(AdPolicyTest, ThereAreNoAdsWithoutAnalytics) {
    scenario.analyticsAvailable = false;
    ExpectError("Could not resolve all");
    StartAds();
    ExpectNoAds();
}

TEST_F(AdPolicyTest, ThereAreNoAdsWhenNoneLoads) {
    // The SDK starts here, but has no ad to give.
    scenario.ads.ready = false;
    StartAds();
    ExpectNoAds();
}

TEST_F(AdPolicyTest, AFailedStartLeavesNoAdsAndTheConsentFormSaysWhy) {
    // The whole ads section is replaced, so fields not named here fall back to their defaults.
    scenario.ads = {.startSucceeds = false, .consentArea = true};
    StartAds();
    ExpectNoAds();
    AdsInterface::ShowConsentFlow();
    Wait(0.5);
    EXPECT_TRUE(Shows("The sample ad SDK did not start."));
    // The log runs the number straight into the message, with nothing between them.
    EXPECT_EQ(CountLogged("1005The sample ad SDK"), 1);
}

TEST_F(AdPolicyTest, TheConsentFormIsForTheConsentAreaOnly) {
    StartAds();
    EXPECT_FALSE(AdsInterface::CanShowPrivacy());
    AdsInterface::ShowConsentFlow();
    Wait(0.5);
    EXPECT_TRUE(Shows("not gdrp geo"));
    EXPECT_FALSE(ShowsTerm("SampleAd/ConsentTitle"));
    Wait(3);

    // Changed while the ads run: the consent area is asked for anew each time, not remembered from
    // the start.
    Ads().consentArea = true;
    EXPECT_TRUE(AdsInterface::CanShowPrivacy());
    AdsInterface::ShowConsentFlow();
    Wait(0.5);
    Look("ad-consent");
    Tap("DeclineConsent");
    Wait(0.1);
    EXPECT_FALSE(ShowsTerm("SampleAd/ConsentTitle"));
}

TEST_F(AdPolicyTest, TheInterstitialIsAnnouncedShownAndRefilled) {
    StartAds();
    InterstitialAdUtil& interstitial = InterstitialAdUtil::Instance();
    ASSERT_TRUE(interstitial.ReportOpportunity());
    interstitial.Show();
    CloseInterstitial();

    // The test asks for no reload, so the interstitial refills itself after its close.
    EXPECT_TRUE(interstitial.isAvailable());
    Json parameters = ParseJson(
        R"({"ad_ready": "1", "scene": "scene_game", "level_id": "1", "pl_id": "sample-interstitial", "format": "5"})");
    EXPECT_THAT(Events("int_opportunity"), ElementsAre(parameters));
    // The show event carries the same fields as the opportunity, except ad_ready.
    parameters.erase("ad_ready");
    EXPECT_THAT(Events("int_ad_show"), ElementsAre(parameters));
}

TEST_F(AdPolicyTest, ABannerMadeBeforeTheStartShowsAfterItAlongTheBottomEdge) {
    scenario.server.banner = true;
    StartSession();
    BannerUtil& banner = BannerUtil::Instance();
    // Before the configuration is loaded, the banner is refused without reporting an opportunity.
    EXPECT_FALSE(banner.ShowDuringPlay());
    EXPECT_THAT(Events("int_opportunity"), IsEmpty());

    TuppoConfig::Instance().LoadConfigData([](bool) {});
    Wait(1);
    // The configuration now allows a banner, but the ads have not started.
    EXPECT_FALSE(banner.ShowDuringPlay());
    StartAds();
    // Starting the ads does not bring up the banner by itself; it waits for the next request.
    EXPECT_FALSE(FindVisible("bannerBtn"));
    ASSERT_TRUE(banner.ShowDuringPlay());
    Wait(0.1);
    Look("ad-banner");
    ASSERT_TRUE(FindVisible("bannerBtn"));
    const Rect rect = FindVisible("bannerBtn")->WorldRect();
    EXPECT_EQ(rect.Center().x, Canvas::Size().x / 2);
    // The banner starts 10 units above the bottom and ends at 112 or lower, so it is at most 102
    // units high.
    EXPECT_EQ(rect.min.y, 10);
    EXPECT_LE(rect.max.y, 112);

    banner.Hide();
    EXPECT_FALSE(FindVisible("bannerBtn"));
    // The refusal after the configuration was loaded and the successful show make two; the first
    // refusal counted for none.
    EXPECT_EQ(Events("int_opportunity").size(), 2U);
    EXPECT_THAT(
        Events("int_ad_show"),
        ElementsAre(ParseJson(
            R"({"ad_ready": "1", "scene": "scene_game", "level_id": "1", "pl_id": "sample-banner", "format": "4"})")));
}

}  // namespace

}  // namespace tuppo
