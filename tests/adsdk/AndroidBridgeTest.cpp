#include <thread>

#include "adsdk/RecordingJava.h"
#include "adsdk/ZubAudioAd.h"
#include "adsdk/ZubBannerView.h"
#include "adsdk/ZubInterstitialAd.h"
#include "adsdk/ZubNativeAd.h"
#include "adsdk/ZubPromoAd.h"
#include "adsdk/ZubRewardVideoAd.h"
#include "adsdk/ZubRewardedInterstitialAd.h"
#include "adsdk/ZubTerSDKKelvoPluginClient.h"
#include "adsdk/ZubTestSuite.h"
#include "adsdk/bridge/android/Utils.h"
#include "engine/base/MainThread.h"
#include "platform/Settings.h"
#include "services/util/ThreadUtil.h"
#include "support/engine/EngineTest.h"

namespace tuppo::ZubSDK {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kVideoListener = "ZubRewardVideoAdListener";

class AndroidBridgeTest : public EngineTest {
protected:
    // The two places where a callback can run, as Note() records them.
    enum Thread { kJava, kMain };

    AndroidBridgeTest() { ThreadUtil::Init(); }

    static ZubTerSDKKelvoPluginClient& Client() {
        return ZubTerSDKKelvoPluginClient::GetZubTerSDKKelvoPluginClient();
    }

    // The returned callback takes any arguments and records only the thread it ran on, so one
    // recorder fits every event.
    auto Note() {
        return [this](const auto&...) { heard.push_back(MainThread::IsCurrent() ? kMain : kJava); };
    }

    /// Java's call of the latest `listener` reaches whoever used Note() once, on that thread.
    void ExpectHeard(Thread thread, const char* method, const JavaArguments& arguments = {}) {
        java.Fire(listener, method, arguments);
        // Events meant for the main thread are only queued by the firing and arrive with this
        // frame. Emptying the record afterwards makes each check start afresh, and a doubled event
        // fails it.
        screen.Frame();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(thread)) << method;
    }

    template <class Event>
    void ExpectRaised(Event& event, Thread thread, const char* method, const JavaArguments& arguments = {}) {
        // Ends the subscription with this call. A second check of the same event, as for the audio
        // errors, would otherwise hear it twice.
        const Scope once;
        event.Subscribe(once, Note());
        ExpectHeard(thread, method, arguments);
    }

    // Declared ahead of the arguments below, because members are initialized in order and one of
    // them asks it for an object.
    RecordingJava& java = JavaBridge::Install<RecordingJava>();
    // What the failure callbacks receive from Java: a code and a message.
    const JavaArguments failure{7, "no luck"};
    const JavaArguments entity{java.AnyObject()};
    // The Java interface whose newest proxy the helpers fire at. A test sets it before each group
    // of checks.
    std::string listener;
    std::vector<Thread> heard;
    // Holds subscriptions for the whole test. As the last member it is destroyed first, so they
    // end before the record they write to.
    Scope scope;
};

TEST_F(AndroidBridgeTest, CoreCallbacksComeOnTheirThreads) {
    listener = "ZubOnInitListener";
    Client().Init(Note(), Note());
    // A failure leaves the client uninitialized, and the same listener can still report success
    // later.
    ExpectHeard(kMain, "onFailed", failure);
    EXPECT_FALSE(Client().inited());
    ExpectHeard(kMain, "onSuccessful");
    EXPECT_TRUE(Client().inited());

    listener = "ZubOnConsentShowListener";
    Client().ShowConsentFlow(Note(), Note());
    ExpectHeard(kMain, "onShowSuccess");
    ExpectHeard(kMain, "onShowFailed", failure);

    listener = "ZubOnAdRevenueListener";
    Client().RegisterAdRevenueListener(Note());
    // Revenue is not moved to the main thread, unlike the other callbacks here, so its handler
    // must cope with running on Java's.
    ExpectHeard(kJava, "onPaid", entity);

    listener = "ZubOnWaitListener";
    Client().WaitAdCacheForSuccess("p", Note());
    ExpectHeard(kMain, "waitBack", {"p"});
}

TEST_F(AndroidBridgeTest, FullScreenEventsComeOnTheirThreads) {
    listener = "ZubInterstitialListener";
    const auto interstitial = ZubInterstitialAd::GetZubInterstitialAd();
    // The listener reaches Java along with a call of the bridge, so something has to be requested
    // before an event can be fired.
    interstitial->LoadInterstitial("p");
    ExpectRaised(interstitial->OnInterstitialLoadSuccess, kMain, "onInterstitialLoadSuccess", entity);
    ExpectRaised(interstitial->OnInterstitialLoadFailed, kMain, "onInterstitialLoadFailed", failure);
    // Impressions and clicks stay on the Java thread, while results that decide what happens next,
    // such as loads, closes and errors, go to the main one.
    ExpectRaised(interstitial->OnInterstitialImpression, kJava, "onInterstitialImpression");
    ExpectRaised(interstitial->OnInterstitialClick, kJava, "onInterstitialClick");
    ExpectRaised(interstitial->OnInterstitialClose, kMain, "onInterstitialClose");
    ExpectRaised(interstitial->OnInterstitialError, kMain, "onInterstitialError", failure);

    listener = kVideoListener;
    const auto video = ZubRewardVideoAd::GetZubRewardVideoAd();
    video->LoadRewardVideo("p");
    ExpectRaised(video->OnLoadSuccess, kMain, "onLoadSuccess", entity);
    ExpectRaised(video->OnLoadFailed, kMain, "onLoadFailed", failure);
    // Start, playing, finish and click are passed on directly; the reward and the close wait for
    // the main thread.
    ExpectRaised(video->OnRewardedVideoStart, kJava, "onRewardedVideoStart");
    ExpectRaised(video->OnRewardedVideoPlaying, kJava, "onRewardedVideoPlaying");
    ExpectRaised(video->OnRewardedVideoFinish, kJava, "onRewardedVideoFinish");
    ExpectRaised(video->OnRewardedVideoClick, kJava, "onRewardedVideoClick");
    ExpectRaised(video->OnRewardedVideoRewarded, kMain, "onRewardedVideoRewarded", {""});
    ExpectRaised(video->OnRewardedVideoClose, kMain, "onRewardedVideoClose");
    ExpectRaised(video->OnRewardedVideoError, kMain, "onRewardedVideoError", failure);

    listener = "ZubRewardedInterstitialAdListener";
    const auto both = ZubRewardedInterstitialAd::GetZubRewardedInterstitialAd();
    // This format splits its events between the threads just as the rewarded video does.
    both->LoadRewardedInterstitial("p");
    ExpectRaised(both->OnLoadSuccess, kMain, "onLoadSuccess", entity);
    ExpectRaised(both->OnLoadFailed, kMain, "onLoadFailed", failure);
    ExpectRaised(both->OnRewardedInterstitialStart, kJava, "onRewardedInterstitialStart");
    ExpectRaised(both->OnRewardedInterstitialPlaying, kJava, "onRewardedInterstitialPlaying");
    ExpectRaised(both->OnRewardedInterstitialFinish, kJava, "onRewardedInterstitialFinish");
    ExpectRaised(both->OnRewardedInterstitialClick, kJava, "onRewardedInterstitialClick");
    ExpectRaised(both->OnRewardedInterstitialRewarded, kMain, "onRewardedInterstitialRewarded", {"1"});
    ExpectRaised(both->OnRewardedInterstitialClose, kMain, "onRewardedInterstitialClose");
    ExpectRaised(both->OnRewardedInterstitialError, kMain, "onRewardedInterstitialError", failure);
}

TEST_F(AndroidBridgeTest, TheOtherFormatsEventsComeOnTheMainThread) {
    listener = "ZubAdBannerListener";
    ZubBannerView banner("b", AdSize::BANNER, 0, 0);
    banner.LoadAd();
    ExpectRaised(banner.OnAdLoaded, kMain, "onAdLoaded", {JavaRef()});
    ExpectRaised(banner.OnAdError, kMain, "onAdError", failure);
    // Impressions and clicks go to the main thread here, unlike those of the full-screen formats.
    ExpectRaised(banner.OnAdImpression, kMain, "onAdImpression");
    ExpectRaised(banner.OnAdClick, kMain, "onAdClick");

    listener = "ZubAdNativeListener";
    ZubNativeAd native("n", ZubTeraTemplate::FEED, 0, 0, 300);
    native.LoadNativeAd();
    ExpectRaised(native.OnRequestFinish, kMain, "onRequestFinish", {java.AnyObject(), java.AnyObject()});
    ExpectRaised(native.OnTemplateImpression, kMain, "onTemplateImpression");
    ExpectRaised(native.OnTemplateClick, kMain, "onTemplateClick");
    ExpectRaised(native.OnTemplateError, kMain, "onTemplateError", failure);

    listener = "ZubAudioStartListener";
    ZubAudioAd::GetInstance().StartFetch("a");
    // The audio events belong to the class and not to an instance, so they outlast a single test
    // step and every subscription has to be ended.
    ExpectRaised(ZubAudioAd::OnFetchSuccess, kMain, "startSuccess");
    ExpectRaised(ZubAudioAd::OnFetchFailed, kMain, "startFailed", failure);
    // Showing has a listener of its own, apart from the one for fetching, so the helpers are
    // pointed at it.
    listener = "ZubAudioShowListener";
    ZubAudioAd::GetInstance().Show("a");
    ExpectRaised(ZubAudioAd::OnImpression, kMain, "onImpression");
    ExpectRaised(ZubAudioAd::OnClick, kMain, "onClick");
    // An error with code -1 is raised like any other but leaves the ad showing; the error with
    // code 7 after it ends the showing.
    ExpectRaised(ZubAudioAd::OnError, kMain, "onError", {-1, "passing"});
    EXPECT_TRUE(ZubAudioAd::isShowing());
    ExpectRaised(ZubAudioAd::OnError, kMain, "onError", failure);
    EXPECT_FALSE(ZubAudioAd::isShowing());
    ExpectRaised(ZubAudioAd::OnReward, kMain, "onReward");
    ExpectRaised(ZubAudioAd::OnClose, kMain, "onClose");

    listener = "PromoAdsLoadListener";
    const auto promo = ZubPromoAd::GetAd();
    promo->Load("p");
    ExpectRaised(promo->OnLoadSuccess, kMain, "loadSuccess");
    ExpectRaised(promo->OnLoadFailed, kMain, "failed", failure);
}

TEST_F(AndroidBridgeTest, TheCoreForwardsItsSwitchesAndKeepsTheKeysOutOfTheLog) {
    Settings::Current().adApiTokenAndroid = "secret-token";
    Settings::Current().adAppKeyAndroid = "secret-key";
    Client().SetTestMode();
    // Nothing is logged under the bridge's tag until SetDebug turns logging on.
    EXPECT_EQ(CountLogged("[Kelvo_ZubTeraSDK]"), 0);
    Client().SetDebug(true);
    Client().SetMuted(true);
    Client().SetIDFADelay(5);
    Client().SetGDPRGeo(true);
    Client().SetEnablePrivacy(true);
    Client().SetGDPRTest(false);
    // Started without callbacks, the client counts as initialized although the test fires no
    // success.
    Client().Init();

    EXPECT_TRUE(Client().inited());
    // The IDFA delay and the GDPR area are missing from the calls: on Android they never reach
    // Java.
    EXPECT_THAT(java.TakeCalls(),
                ElementsAre("setTestMode(true)", "setDebug(true)", "setMuted(true)", "setPrivacyEnable(true)",
                            "setTestGDPR(false)", "init(secret-token, secret-key)"));
    EXPECT_EQ(CountLogged("ZubTeraKelvoPlugin Version :20240802"), 1);
    EXPECT_EQ(CountLogged("[Kelvo_ZubTeraSDK]: SetMuted: True"), 1);
    // Both configured values contain this word, so one count covers them.
    EXPECT_EQ(CountLogged("secret"), 0);

    const auto video = ZubRewardVideoAd::GetZubRewardVideoAd();
    video->ShowRewardVideo("p");
    ExpectError("[Kelvo_ZubTeraSDK]: RewardVideo OnRewardedVideoError, code:7, msg:no luck");
    java.Fire(kVideoListener, "onRewardedVideoError", failure);
    // The braces check that Java's text is logged as it is; used as a format string, it would have
    // {5} taken for a placeholder.
    java.Fire(kVideoListener, "onRewardedVideoRewarded", {"{5}"});
    screen.Frame();
    EXPECT_EQ(CountLogged("RewardVideo OnRewardedVideoRewarded, s:{5}"), 1);
}

TEST_F(AndroidBridgeTest, TheLastBridgeToCallHearsTheEvents) {
    const auto first = ZubRewardVideoAd::GetZubRewardVideoAd();
    const auto second = ZubRewardVideoAd::GetZubRewardVideoAd();
    std::string closes;
    first->OnRewardedVideoClose.Subscribe(scope, [&] { closes += "first "; });
    second->OnRewardedVideoClose.Subscribe(scope, [&] { closes += "second "; });

    first->ShowRewardVideo("p");
    // The bridge puts its own listener in place before each request, which is how the latest
    // caller comes to hear the events.
    EXPECT_THAT(java.TakeCalls(),
                ElementsAre("setRewardVideoContext(ZubRewardVideoAdListener)", "showRewardVideo(p)"));
    for (const auto& asking : {second, first}) {
        // Even a question about availability takes the listener over, so asking second and then
        // first makes each hear one close.
        asking->IsRewardVideoAvailable("p");
        java.Fire(kVideoListener, "onRewardedVideoClose");
    }
    screen.Frame();
    EXPECT_EQ(closes, "second first ");
}

TEST_F(AndroidBridgeTest, AProxyThatOutlivesItsBridgeDoesNothing) {
    auto video = ZubRewardVideoAd::GetZubRewardVideoAd();
    auto banner = std::make_unique<ZubBannerView>("b", AdSize::BANNER, 3, 4);
    auto promo = ZubPromoAd::GetAd();
    video->OnRewardedVideoClose.Subscribe(scope, Note());
    video->OnRewardedVideoClick.Subscribe(scope, Note());
    banner->OnAdClick.Subscribe(scope, Note());
    promo->OnLoadSuccess.Subscribe(scope, Note());
    // These three calls hand the proxies to Java, which keeps them after the bridges are gone.
    video->ShowRewardVideo("p");
    banner->ShowBannerAd();
    promo->Load("p");

    // Fired while the bridge is alive but due on the main thread, so it is still queued when the
    // bridge goes, and has to be dropped.
    java.Fire(kVideoListener, "onRewardedVideoClose");
    video.reset();
    banner.reset();
    promo.reset();
    // A click would be delivered at once on the Java thread, and here it finds no bridge to
    // deliver to.
    java.Fire(kVideoListener, "onRewardedVideoClick");
    java.Fire("ZubAdBannerListener", "onAdClick");
    java.Fire("PromoAdsLoadListener", "loadSuccess");
    screen.Frame();

    EXPECT_THAT(heard, IsEmpty());
    // The banner stood at 3, 4, so the 0 shows that the proxy answers for itself and no longer
    // reads the banner.
    EXPECT_EQ(java.Fire("ZubAdBannerListener", "getPoX"), JavaValue(0));
    EXPECT_EQ(java.Fire("ZubAdBannerListener", "getBannerID"), JavaValue(""));
}

TEST_F(AndroidBridgeTest, AFacadeCanBeSubscribedToAndDroppedWhileJavaRaisesItsEvents) {
    // Repeated because the outcome depends on how two threads happen to interleave.
    for (int round = 0; round < 20; ++round) {
        auto video = ZubRewardVideoAd::GetZubRewardVideoAd();
        video->ShowRewardVideo("p");
        std::atomic<int> raises = 0;
        std::atomic<int> heardByNewcomer = 0;
        auto& event = video->OnRewardedVideoPlaying;
        event.Subscribe(scope, [&] {
            // A handler that subscribes another one during a raise must neither disturb that raise
            // nor have the newcomer called in it.
            if (raises++ == 0) event.Subscribe(scope, [&] { ++heardByNewcomer; });
        });
        {
            // The thread owns a copy of the proxy handle, so it can go on calling after the bridge
            // is gone. Leaving the block stops and joins the thread, which is why the counts below
            // are final.
            const std::jthread javaThread([proxy = java.listeners.at(kVideoListener)](std::stop_token stop) {
                while (!stop.stop_requested()) proxy->Call("onRewardedVideoPlaying");
            });
            while (raises < 10) event.Unsubscribe(event.Subscribe(scope, [] {}));
            // Drops the bridge while Java is still calling. The event reference is not to be used
            // on this thread from here on.
            video.reset();
        }
        // The newcomer misses only the raise that added it: 12 raises give it 11. A raise cut
        // short by the reset would upset this balance.
        EXPECT_EQ(heardByNewcomer, raises - 1);
    }
}

TEST_F(AndroidBridgeTest, ABannerTellsJavaItsPlaceAndSize) {
    // Collects the answers in the order of the getters. Reading a non-integer answer as int
    // throws, so the type is checked as well.
    const auto ask = [this] {
        std::vector<int> answers;
        for (const char* getter :
             {"getPoX", "getPoY", "getFixedPos", "getOffsetX", "getOffsetY", "getSizeWidth", "getSizeHeight"})
            answers.push_back(std::get<int>(java.Fire("ZubAdBannerListener", getter)));
        return answers;
    };
    ZubBannerView free("free", AdSize::SMART_BANNER, 3, 4);
    // A banner placed by coordinates has no fixed position, and loading it as a fixed one does
    // nothing.
    free.LoadFixedBannerAd();
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
    free.LoadAd();
    // Coordinates are given as they are, with -1 for the missing fixed position. The smart
    // banner's size is -2 by -1 instead of real measures.
    EXPECT_THAT(ask(), ElementsAre(3, 4, -1, 0, 0, -2, -1));

    ZubBannerView fixed("fixed", AdSize::BANNER, ZubBannerPosition::BANNER_POSITION_BOTTOM_CENTER, 5, 10);
    fixed.LoadFixedBannerAd();
    // Here the coordinates are 0, and the position 2 with its offsets 5 and 10 places the banner
    // of 320 by 50.
    EXPECT_THAT(ask(), ElementsAre(0, 0, 2, 5, 10, 320, 50));
    EXPECT_EQ(java.Fire("ZubAdBannerListener", "toString"), JavaValue("ZubAdBannerListenerProxy fixed"));
}

TEST_F(AndroidBridgeTest, ANativeAdShowsOnlyWhatItsLastRequestBrought) {
    ZubNativeAd native("n", ZubTeraTemplate::FEED, 1, 2, 300);
    native.LoadNativeAd();
    // The text holds the placement, the second coordinate and the width; the first coordinate is
    // left out.
    EXPECT_EQ(java.Fire("ZubAdNativeListener", "toString"), JavaValue("n    2     300"));
    const auto showAfterRequest = [&](std::optional<int> code) {
        // Without a code no request finishes at all. With one, Java reports a finished request,
        // and the frame lets the bridge take in its result.
        if (code) {
            java.answers["getCode"] = *code;
            java.Fire("ZubAdNativeListener", "onRequestFinish", {java.AnyObject(), java.AnyObject()});
            screen.Frame();
        }
        // Throws away the calls made while the result was read, so that only those of showing are
        // returned.
        java.TakeCalls();
        native.ShowNativeAd();
        return java.TakeCalls();
    };
    // Before any result there is nothing to show, and Java is not called.
    EXPECT_THAT(showAfterRequest(std::nullopt), IsEmpty());
    EXPECT_THAT(
        showAfterRequest(0),
        ElementsAre("setDesc(getDesc)", "setRating(4.5)", "setIconUrl(getIconUrl)",
                    "setPlacementId(getPlacementId)", "setTitle(getTitle)", "setImageUrl(getImageUrl)",
                    "setLinkUrl(getLinkUrl)", "showNative(ZubAdNativeListener, object)"));
    // The failed request also discards the ad brought by the successful one before it.
    EXPECT_THAT(showAfterRequest(2002), IsEmpty());

    ZubNativeAd("", ZubTeraTemplate::ICON, 0, 0, 1).HideNativeAd();
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
}

TEST_F(AndroidBridgeTest, JavaEntitiesBecomeRecords) {
    EXPECT_EQ(Android::Utils::GetZubAdRevenueEntity(java.AnyObject())->ToString(),
              "[ZubAdRevenueEntity ] placementId:getPlacementId,source:getNetworkSourceName,"
              "adNetwork:getRealSourceName,sourceId:getSourceId,adNetworkUnitId:getRealSourceId,"
              "adFormat:getAdFormat,precisionType:getPrecisionType,currency:getCurrency,revenue:0.25");
    // Empty answers from Java turn into an empty text and a revenue of 0 instead of failing.
    java.answers = {{"getTitle", JavaString()}, {"getRevenue", JavaRef()}};
    EXPECT_EQ(
        Android::Utils::GetVejdVideo(java.AnyObject())->toString(),
        "VejdVideo [ placementId = getPlacementId,title = ,iconImg = getIconImg,iconWidth = getIconWidth,"
        "iconHeight = getIconHeight,linkUrl = getLinkUrl,videoUrl = getVideoUrl,videoTime = getVideoTime,"
        "videoWidth = getVideoWidth,videoHeight = getVideoHeight ]");
    EXPECT_EQ(Android::Utils::GetZubAdRevenueEntity(java.AnyObject())->getRevenue(), 0);
    // Without an entity there is no record at all, rather than one full of defaults.
    EXPECT_FALSE(Android::Utils::GetZubAdRevenueEntity(nullptr));
}

TEST_F(AndroidBridgeTest, AudioAndPromotionCallsCarryWhatJavaExpects) {
    ZubAudioAd& audio = ZubAudioAd::GetInstance();
    // The unavailable ad makes Show stop after its question, so no show call follows in the list.
    java.answers = {{"isAvailable", false}, {"adInfo", "가나다라마"}};
    audio.Show("a");
    audio.SetTritonConfig("host", "7", std::nullopt);
    // Extra parameters travel as one JSON text; without them Java gets null.
    audio.SetTritonConfig("host", "7", std::map<std::string, std::string>{{"k", "v"}});
    const auto promo = ZubPromoAd::GetAd();
    // Nothing has been cached yet, so the click is passed on with null in place of an ad.
    promo->Click("p");
    EXPECT_THAT(java.TakeCalls(), ElementsAre("isAvailable(a)", "setConfig(host, 7, null)",
                                              R"(setConfig(host, 7, {"k":"v"}))", "adClick(null)"));

    promo->CacheCurAd("p");
    // The click carries the ad that was cached for p, although it names another placement.
    promo->Click("another");
    EXPECT_EQ(java.TakeCalls().back(), "adClick(object)");
    // The ad's description is logged in two pieces, cut between characters: five of them, 3 bytes
    // each in UTF-8, become 6 and 9 bytes. The pair across the cut is therefore never found
    // together.
    EXPECT_EQ(CountLogged("가나"), 1);
    EXPECT_EQ(CountLogged("다라마"), 1);
    EXPECT_EQ(CountLogged("나다"), 0);
}

// Runs with each way in which the Java side can be absent, on top of the whole bridge fixture.
class AbsentJavaTest : public AndroidBridgeTest, public testing::WithParamInterface<RecordingJava::Sdk> {};

TEST_P(AbsentJavaTest, EveryCallIsHarmless) {
    java.sdk = GetParam();
    Client().SetTestMode();
    Client().ShowDebugView();
    Client().Init(Note(), Note());
    Client().ShowConsentFlow(Note(), Note());
    Client().RegisterAdRevenueListener(Note());
    // Without Java the wait never reports back, as the empty record at the end confirms.
    Client().WaitAdCacheForSuccess("p", Note());
    EXPECT_FALSE(Client().IsGDPRGeo());

    const auto video = ZubRewardVideoAd::GetZubRewardVideoAd();
    video->LoadRewardVideo("p");
    video->ShowRewardVideo("p");
    EXPECT_FALSE(video->IsRewardVideoAvailable("p"));
    EXPECT_FALSE(ZubInterstitialAd::GetZubInterstitialAd()->IsInterstitialAvailable("p"));
    EXPECT_FALSE(
        ZubRewardedInterstitialAd::GetZubRewardedInterstitialAd()->IsRewardedInterstitialAvailable("p"));

    ZubBannerView banner("b", AdSize::BANNER, 0, 0);
    banner.LoadCachedBannerAd();
    banner.ShowBannerAd();
    banner.HideAd();
    EXPECT_FALSE(banner.IsBannerAdAvailable());
    ZubNativeAd("n", ZubTeraTemplate::FEED, 0, 0, 300).LoadNativeAd();

    ZubAudioAd::GetInstance().StartFetch("a");
    ZubAudioAd::GetInstance().Show("a");
    ZubAudioAd::GetInstance().SetTritonConfig("host", "7", std::nullopt);
    const auto promo = ZubPromoAd::GetAd();
    promo->OnAdCached.Subscribe(scope, Note());
    promo->Load("p");
    promo->CacheCurAd("p");
    EXPECT_EQ(promo->Title("p"), "");
    // Gives late callbacks a chance to arrive before the record is checked for being empty.
    Wait(1);

    EXPECT_THAT(java.TakeCalls(), IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
    // These two only have to return; the recorded calls have already been checked.
    ZubTestSuite::Init();
    ZubTestSuite::StartTestSuite();
    ExpectError("ZubTerSDKKelvoPlugin pre Init failed!");
    // The failure is logged once, however many calls came before.
    EXPECT_EQ(CountLogged("pre Init failed!"), 1);
}

INSTANTIATE_TEST_SUITE_P(, AbsentJavaTest,
                         testing::Values(RecordingJava::Sdk::NullInstances, RecordingJava::Sdk::NoClasses));

}  // namespace

}  // namespace tuppo::ZubSDK
