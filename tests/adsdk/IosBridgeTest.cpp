/*
 * Plays native ad callbacks into the iOS bridge and checks which C++ object hears them. Banner
 * callbacks carry a handle and must find that one object, while full-screen callbacks carry none
 * and go to the object made last. Core callbacks go through static functions of the plugin.
 * Handlers append to one shared list, so a single comparison checks both the order of events and
 * the absence of extra ones.
 */
#include "adsdk/bridge/ios/BannerView.h"
#include "adsdk/bridge/ios/Externs.h"
#include "adsdk/bridge/ios/InterstitialAd.h"
#include "adsdk/bridge/ios/RewardVideoAd.h"
#include "adsdk/bridge/ios/Utils.h"
#include "adsdk/bridge/ios/ZubTerSDKKelvoPlugin.h"
#include "support/BaseTest.h"

namespace tuppo::ZubSDK::iOS {

namespace {

using testing::ElementsAre;

class IosBridgeTest : public BaseTest {
protected:
    std::vector<std::string> heard;
    // Declared after the list that the handlers write to, so it is destroyed first.
    Scope scope;
};

TEST_F(IosBridgeTest, AHandleLeadsToItsOwnLivingBannerOnly) {
    const auto make = [this](const std::string& name) {
        auto banner = std::make_shared<BannerView>(name, AdSize::BANNER, 0, 0);
        banner->OnAdLoaded.Subscribe(
            scope, [this, name](const auto& ad) { heard.push_back(name + " " + *ad->getPlacementId()); });
        return banner;
    };
    const auto kept = make("kept");
    const auto disposed = make("disposed");
    const auto video = RewardVideoAd::GetRewardVideo();
    // Only the number is kept: the temporary pointer, the test's sole owner of this banner, dies
    // at the end of this statement.
    const std::int64_t destroyed = make("destroyed")->NativeHandle();
    disposed->Dispose();

    const auto onLoaded =
        Utils::DelegateToPtr<Externs::ZubOnBannerAdLoaded>(BannerView::OnBannerAdLoadedCallBack);
    // One living banner, one disposed, one destroyed, a living object of another type, and zero.
    // Only the first may be heard.
    for (const std::int64_t handle :
         {kept->NativeHandle(), disposed->NativeHandle(), destroyed, video->NativeHandle(), std::int64_t{0}})
        onLoaded(handle, "unit");
    EXPECT_THAT(heard, ElementsAre("kept unit"));
}

TEST_F(IosBridgeTest, FullScreenCallbacksReachTheObjectMadeLast) {
    const auto first = RewardVideoAd::GetRewardVideo();
    const auto second = RewardVideoAd::GetRewardVideo();
    first->OnRewardedVideoRewarded.Subscribe(scope, [this](const std::string&) { heard.push_back("first"); });
    second->OnRewardedVideoRewarded.Subscribe(
        scope, [this](const std::string& amount) { heard.push_back("second " + amount); });
    RewardVideoAd::OnRewardedVideoRewardedCallBack("5");
    // A null amount must arrive as an empty text, hence the bare "second " below.
    RewardVideoAd::OnRewardedVideoRewardedCallBack(nullptr);

    // Closes three times: with no interstitial made here, with one that nobody listens to, and
    // with a listener. Each stage gets one log line further, which gives the counts 3, 2 and 1.
    InterstitialAd::OnInterstitialCloseCallBack();
    const auto interstitial = InterstitialAd::GetInterstitial();
    InterstitialAd::OnInterstitialCloseCallBack();
    interstitial->OnInterstitialClose.Subscribe(scope, [this] { heard.push_back("closed"); });
    InterstitialAd::OnInterstitialCloseCallBack();

    EXPECT_THAT(heard, ElementsAre("second 5", "second ", "closed"));
    EXPECT_EQ(CountLogged("InterstitialAdclose 1------"), 3);
    EXPECT_EQ(CountLogged("InterstitialAdclose 2------"), 2);
    EXPECT_EQ(CountLogged("InterstitialAdclose 3------"), 1);
}

TEST_F(IosBridgeTest, TheCoreKeepsItsCallbacksAndReadsRevenueFromJson) {
    ZubTerSDKKelvoPlugin::GetInstance().Init(
        {}, [this] { heard.push_back("started"); },
        [this](int, const std::string& message) { heard.push_back(message); });
    ZubTerSDKKelvoPlugin::OnInitFailed(1005, "failed");
    ZubTerSDKKelvoPlugin::OnInitComplete();

    ZubTerSDKKelvoPlugin::adRevenueCallback = [this](const auto& entity) {
        heard.push_back(entity->ToString());
    };
    ZubTerSDKKelvoPlugin::OnAdRevenueListener(R"({"adNetworkUnitId": "u", "revenue": 0.5})");
    // Announces the error that the next call logs. An array is no valid revenue, so the callback
    // adds nothing to the list.
    ExpectError("revenue");
    ZubTerSDKKelvoPlugin::OnAdRevenueListener(R"({"revenue": []})");

    EXPECT_THAT(heard, ElementsAre("failed", "started",
                                   "[ZubAdRevenueEntity ] placementId:,source:,adNetwork:,sourceId:,"
                                   "adNetworkUnitId:u,adFormat:,precisionType:,currency:,revenue:0.5"));
}

}  // namespace

}  // namespace tuppo::ZubSDK::iOS
