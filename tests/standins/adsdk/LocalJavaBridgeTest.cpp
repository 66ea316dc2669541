/*
 * Drives the local replacement for the ad SDK's Java side through the same facades the game uses.
 * Calls go from a facade over the bridge to the replacement, which draws sample ads on the screen
 * and reports back through listener proxies. The tests collect those events as short words in one
 * list, so that their order across different ads can be checked. Time is virtual except in the
 * last test, which lets real threads run.
 */
#include "standins/adsdk/LocalJavaBridge.h"

#include <future>

#include "adsdk/ZubAudioAd.h"
#include "adsdk/ZubBannerView.h"
#include "adsdk/ZubInterstitialAd.h"
#include "adsdk/ZubNativeAd.h"
#include "adsdk/ZubRewardVideoAd.h"
#include "adsdk/ZubRewardedInterstitialAd.h"
#include "adsdk/ZubTerSDKKelvoPluginClient.h"
#include "adsdk/ZubTestSuite.h"
#include "adsdk/bridge/android/CallbackProxies.h"
#include "adsdk/bridge/android/Utils.h"
#include "engine/base/MainThread.h"
#include "engine/base/Worker.h"
#include "standins/adsdk/JavaListener.h"
#include "support/game/GameTest.h"

namespace tuppo::standins {

namespace {

using namespace ZubSDK;
using testing::ElementsAre;

// These tests go through the real facades, so that the two sides' spelling of every name must agree.
class LocalJavaBridgeTest : public SessionTest {
protected:
    static ZubTerSDKKelvoPluginClient& Client() {
        return ZubTerSDKKelvoPluginClient::GetZubTerSDKKelvoPluginClient();
    }

    // The revenue listener is registered for every test of the fixture, so each ad that pays adds
    // a "paid" entry among the other events.
    void SetUp() override {
        SessionTest::SetUp();
        Client().Init();
        Client().RegisterAdRevenueListener(
            [this](const auto& paid) { heard.push_back("paid " + *paid->getPlacementId()); });
    }

    template <class Event>
    void Listen(Event& event, const char* name) {
        event.Subscribe(scope, [this, name](const auto&...) { heard.push_back(name); });
    }
    // For a failure event this overload is preferred to the template, as a plain function wins
    // over an equally good template. The error code is noted instead of a name.
    void Listen(FailureEvent& event) {
        event.Subscribe(scope,
                        [this](int code, const std::string&) { heard.push_back(std::to_string(code)); });
    }

    std::vector<std::string> HeardWithin(double seconds) {
        Wait(seconds);
        // Hands over the list and leaves it empty, so each check sees only what came since the one
        // before.
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
    Scope scope;
};

TEST_F(LocalJavaBridgeTest, RefusesWhatTheRealSideWould) {
    JavaBridge& java = JavaBridge::Get();
    const auto central = java.CallStatic<JavaRef>(Android::Utils::kPluginClass, "getInstance");
    // A real proxy, but for another interface than the consent call expects, so it must be turned
    // down for its type and not for being null.
    const auto wrongListener = std::make_shared<Android::ZubOnPrivacyInitListenerProxy>(nullptr);
    EXPECT_THROW(java.CallStatic("com.zubtera.Misspelt", "getInstance"), JavaClassNotFound);
    EXPECT_THROW(java.NewObject("VejdNative"), JavaClassNotFound);
    // From here on the class is right and one detail of the call is wrong: a misspelt method, a
    // missing argument, an int where a bool belongs, a wrong result type, a listener of another
    // kind, a null reference.
    EXPECT_THROW(central->Call("setMute", true), JavaError);
    EXPECT_THROW(central->Call("setMuted"), JavaError);
    EXPECT_THROW(central->Call("setMuted", 1), JavaError);
    EXPECT_THROW(central->Call<int>("isGDPRGeo"), JavaError);
    EXPECT_THROW(central->Call("showConsentFlow", wrongListener), JavaError);
    EXPECT_THROW(central->Call("setRewardVideoContext", JavaRef()), JavaError);
    EXPECT_THROW(java.NewObject(Android::Utils::kNativeClass)->Call("setRating", 4.5), JavaError);

    VejdVideo video;
    video.setVideoTime("9");
    // Goes to a Java object and back, so a field whose name differs between the two directions
    // would show up in the text.
    const auto copy = Android::Utils::GetVejdVideo(Android::Utils::GetVejdVideoJavaObject(video));
    EXPECT_EQ(copy->toString(), video.toString());
}

TEST_F(LocalJavaBridgeTest, AVideoBlocksTheGameCountsDownAndThenRewards) {
    Build(R"(<button name="behind" kind="Button" size="200"/>)");
    const auto video = ZubRewardVideoAd::GetZubRewardVideoAd();
    Listen(video->OnLoadSuccess, "loaded");
    Listen(video->OnRewardedVideoStart, "start");
    Listen(video->OnRewardedVideoFinish, "finish");
    Listen(video->OnRewardedVideoRewarded, "rewarded");
    Listen(video->OnRewardedVideoClick, "click");
    Listen(video->OnRewardedVideoClose, "close");
    Listen(video->OnRewardedVideoError);
    // Nothing is loaded yet, so this show fails with 2008 and no video starts.
    video->ShowRewardVideo("v");
    video->LoadRewardVideo("v");
    EXPECT_THAT(HeardWithin(1), ElementsAre("2008", "loaded"));
    EXPECT_TRUE(FindPressable("behind"));

    video->ShowRewardVideo("v");
    // Showing uses up the loaded ad at once. The next one loads by itself while the video runs,
    // hence the second "loaded" below.
    EXPECT_FALSE(video->IsRewardVideoAvailable("v"));
    EXPECT_THAT(HeardWithin(1.3), ElementsAre("start", "paid v", "loaded"));
    Look("ad-video");
    EXPECT_FALSE(FindPressable("behind"));
    EXPECT_THAT(TextOf("countdown"), testing::HasSubstr("2"));
    // The next ad is ready by now, but a video is still on the screen, so this show is refused
    // with 2006 and does not disturb the running one.
    video->ShowRewardVideo("v");
    EXPECT_THAT(HeardWithin(1.6), ElementsAre("2006"));
    // The video has run for about 2.9 seconds before this wait, and it ends within the next one.
    // The reward comes with the end and does not wait for the ad to be closed.
    EXPECT_THAT(HeardWithin(1), ElementsAre("finish", "rewarded"));
    Look("ad-video-end");
    Tap("ClickSampleAd");
    Wait(1);
    Tap("CloseSampleAd");
    EXPECT_THAT(HeardWithin(1), ElementsAre("click", "close"));
    EXPECT_TRUE(FindPressable("behind"));
}

TEST_F(LocalJavaBridgeTest, TheOtherFullScreenFormatsHaveSlotsOfTheirOwn) {
    const auto interstitial = ZubInterstitialAd::GetZubInterstitialAd();
    const auto rewarded = ZubRewardedInterstitialAd::GetZubRewardedInterstitialAd();
    Listen(interstitial->OnInterstitialLoadFailed);
    Listen(interstitial->OnInterstitialImpression, "impression");
    Listen(interstitial->OnInterstitialClose, "close");
    Listen(rewarded->OnRewardedInterstitialRewarded, "rewarded");
    interstitial->LoadInterstitial("");
    interstitial->LoadInterstitial("i");
    rewarded->LoadRewardedInterstitial("r");
    Client().WaitAdCacheForSuccess("r", [this](const std::string& id) { heard.push_back("cached " + id); });
    Client().WaitAdCacheForSuccess("i", [this](const std::string&) { heard.push_back("unwanted"); });
    // Removed before the load is done, so the callback for "i" must stay silent while the one for
    // "r" is still called.
    Client().RemoveWaitAdCacheListener("i");
    EXPECT_THAT(HeardWithin(1), ElementsAre("2001", "cached r"));

    interstitial->ShowInterstitial("i");
    // Showing the interstitial leaves the ad of the other format in place.
    EXPECT_TRUE(rewarded->IsRewardedInterstitialAvailable("r"));
    Wait(0.1);
    Look("ad-interstitial");
    CloseInterstitial();
    rewarded->ShowRewardedInterstitial("r");
    WatchVideo();
    EXPECT_THAT(HeardWithin(1), ElementsAre("impression", "paid i", "close", "paid r", "rewarded"));
}

TEST_F(LocalJavaBridgeTest, BannersAndNativeAdsLieWhereTheyAreAskedTo) {
    ZubBannerView top("top", AdSize::SMART_BANNER, ZubBannerPosition::BANNER_POSITION_TOP_CENTER, 0, 20);
    ZubBannerView free("free", AdSize::LARGEBANNER, 30, 900);
    ZubNativeAd native("n", ZubTeraTemplate::FEED, 45, 300, 720);
    Listen(top.OnAdClick, "banner click");
    Listen(native.OnTemplateClick, "native click");
    top.LoadFixedBannerAd();
    native.LoadNativeAd();
    Wait(1);
    const float height = Canvas::Size().y;
    // The canvas measures upwards from its bottom edge, while ads are placed by their distance
    // from the top. An offset of 20 and a height of 100 therefore give a banner from height - 120
    // to height - 20.
    EXPECT_EQ(FindVisible("bannerBtn")->WorldRect(),
              (Rect{{0, height - 120}, {Canvas::Size().x, height - 20}}));
    // The native ad needs this call to appear, whereas the banner was already visible once loaded.
    native.ShowNativeAd();
    Wait(0.1);
    Look("ad-native");
    Tap("bannerBtn");
    Tap("moreBtn");
    EXPECT_THAT(HeardWithin(1), ElementsAre("paid top", "paid n", "banner click", "native click"));

    // Both must go before the next banner loads, because the search below goes by a name that the
    // banners share.
    top.HideAd();
    native.HideNativeAd();
    EXPECT_FALSE(FindVisible("sampleTag"));
    free.LoadAd();
    Wait(1);
    // Placed 30 from the left and 900 from the top, with a size of 640 by 200, which puts its
    // lower edge at height - 1100.
    EXPECT_EQ(FindVisible("bannerBtn")->WorldRect(), (Rect{{30, height - 1100}, {670, height - 900}}));
}

TEST_F(LocalJavaBridgeTest, AnAudioAdWaitsWhileItIsPaused) {
    Listen(ZubAudioAd::OnFetchSuccess, "fetched");
    Listen(ZubAudioAd::OnReward, "reward");
    ZubAudioAd& audio = ZubAudioAd::GetInstance();
    audio.SetTritonConfig("host", "7", std::nullopt);
    audio.StartFetch("a");
    Wait(1);
    audio.Show("a");
    audio.Pause("a");
    // Ten seconds pass without a reward, although four are enough after the ad is resumed. A
    // paused ad still counts as showing.
    EXPECT_THAT(HeardWithin(10), ElementsAre("fetched", "paid a"));
    EXPECT_TRUE(ZubAudioAd::isShowing());
    audio.Resume("a");
    EXPECT_THAT(HeardWithin(4), ElementsAre("reward"));
    EXPECT_FALSE(ZubAudioAd::isShowing());
}

TEST_F(LocalJavaBridgeTest, TheDebugAndTestSuiteScreensReportTheState) {
    // The state is set before either screen opens, so that there is something for them to report.
    Client().SetTestMode();
    Client().SetDebug(false);
    Client().SetMuted(true);
    ZubInterstitialAd::GetZubInterstitialAd()->LoadInterstitial("sample-interstitial");
    Wait(1);
    Client().ShowDebugView();
    Wait(0.1);
    Look("ad-debug");
    EXPECT_TRUE(ShowsTerm("SampleAd/Muted"));
    // Closes the debug screen so that the test suite's text is looked for without it.
    Tap("CloseSampleAd");

    ZubTestSuite::Init();
    ZubTestSuite::StartTestSuite();
    Wait(0.1);
    Look("ad-test-suite");
    EXPECT_TRUE(Shows("Interstitial: sample-interstitial"));
}

// On the real clock, where the threads race each other.
TEST(JavaListenerTest, CallsComeInOrderAndOffTheMainThread) {
    constexpr int kCalls = 200;
    std::vector<int> received;
    std::promise<void> done;
    const auto proxy = std::make_shared<JavaProxy>(PluginClass("Counter"));
    proxy->Define("count", [&](int number) {
        EXPECT_FALSE(MainThread::IsCurrent());
        received.push_back(number);
        // The size equals kCalls just once, which matters because a promise throws if it is set a
        // second time.
        if (received.size() == kCalls) done.set_value();
    });
    const JavaListener listener(proxy, "Counter");
    for (int number = 0; number < kCalls; ++number) listener.Notify("count", number);
    // Besides waiting for the last call, this makes what the other thread wrote to received
    // visible here, so the list can be read without a lock.
    done.get_future().wait();
    Worker::StopAll();
    EXPECT_TRUE(std::ranges::is_sorted(received));
}

}  // namespace

}  // namespace tuppo::standins
