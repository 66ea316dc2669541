/*
 * Binds the SDK's Java method names to the code that plays them. The constructor defines them in
 * three groups: the core calls, a handler for each row of kFullScreenFormats, and the inline
 * banner and native ads. All of them work on the one shared AdNetwork, so the start, the stock and
 * the revenue listeners are common to every format. The switches are kept here and can be read
 * back in the debug view.
 */
#include "standins/adsdk/CentralObject.h"

#include <fmt/format.h>

#include "standins/adsdk/FullScreenHandler.h"
#include "standins/adsdk/SampleReport.h"

namespace tuppo::standins {

namespace {

// Each row fills the fields of FullScreenFormat in their order. The two prefixes can differ: a
// rewarded video reports a load as "on" + "LoadSuccess", but a show as "onRewardedVideo" +
// "Close".
constexpr FullScreenFormat kFullScreenFormats[] = {
    {"Interstitial", "ZubInterstitialListener", "loadInterstitial", "isInterstitialAvailable",
     "showInterstitial", "onInterstitial", "onInterstitial", false},
    {"RewardVideo", "ZubRewardVideoAdListener", "loadRewardVideo", "isRewardVideoAvailable",
     "showRewardVideo", "on", "onRewardedVideo", true},
    {"RewardedInterstitial", "ZubRewardedInterstitialAdListener", "loadRewardedInterstitialAd",
     "isRewardedInterstitialAvailable", "showRewardedInterstitialAd", "on", "onRewardedInterstitial", true},
};

constexpr AdFailure kNoConsentNeeded{1, "No consent is needed here."};

}  // namespace

// The pointer is copied, not moved, because inlineAds needs it as well.
CentralObject::CentralObject(std::shared_ptr<AdNetwork> network)
    : JavaProxy(PluginClass("ZubteraSDKKelvoPlugin")), network(network), inlineAds(network) {
    DefineCore();
    for (const FullScreenFormat& format : kFullScreenFormats) DefineFullScreen(format);
    DefineInline();
}

void CentralObject::DefineCore() {
    // The setter keeps a reference to the member itself, so the flag must live as long as the
    // definition; a flag local to DefineCore would dangle.
    const auto defineSwitch = [this](const char* setter, bool& flag) {
        Define(setter, [&flag](bool value) { flag = value; });
    };
    defineSwitch("setTestMode", testMode);
    defineSwitch("setDebug", debug);
    defineSwitch("setMuted", muted);
    defineSwitch("setPrivacyEnable", privacyEnabled);
    // Unlike the four switches before it, which only the debug view reads, this one changes
    // behaviour: it makes InConsentArea true whatever the scenario says.
    defineSwitch("setTestGDPR", testsConsentArea);

    // The two forms of init differ in their number of arguments. This one has no proxy and starts
    // with an empty listener; both ignore the token and the key.
    Define("init", [this](const std::string& /*token*/, const std::string& /*appKey*/) { Start({}); });
    Define("init", [this](const std::string& /*token*/, const std::string& /*appKey*/, const JavaRef& proxy) {
        Start({proxy, "ZubOnInitListener"});
    });
    Define("showDebugView", [this] { ShowDebugView(); });
    Define("isGDPRGeo", [this] { return InConsentArea(); });
    Define("showConsentFlow", [this](const JavaRef& proxy) {
        ShowConsentForm({proxy, "ZubOnConsentShowListener"});
    });
    Define("registerAdRevenueListener", [this](const JavaRef& proxy) {
        network->AddRevenueListener({proxy, "ZubOnAdRevenueListener"});
    });
    Define("waitAdCacheForSuccess", [this](const std::string& id, const JavaRef& proxy) {
        network->WaitForAd(id, {proxy, "ZubOnWaitListener"});
    });
    Define("removeWaitAdCacheListener", [this](const std::string& id) { network->StopWaiting(id); });
}

void CentralObject::DefineFullScreen(const FullScreenFormat& format) {
    // Both definitions share this handler and keep it alive, so a listener set through
    // "setRewardVideoContext" is the one that the object from "getRewardVideoHandler" notifies.
    const auto handler = std::make_shared<FullScreenHandler>(network, format);
    Define(fmt::format("get{}Handler", format.name), [handler] { return JavaRef(handler); });
    Define(fmt::format("set{}Context", format.name),
           [handler](const JavaRef& proxy) { handler->SetListener(proxy); });
}

void CentralObject::DefineInline() {
    // Both names show the banner as soon as it is loaded. Its position comes from the listener's
    // answers, not from the method chosen.
    for (const char* method : {"loadBannerAd", "loadFixedBannerAd"})
        Define(method, [this](const JavaRef& proxy) { inlineAds.LoadBanner(proxy, /*cached=*/false); });
    // Only loads; the banner appears when showBannerAd is called.
    Define("loadCachedBannerAd",
           [this](const JavaRef& proxy) { inlineAds.LoadBanner(proxy, /*cached=*/true); });
    Define("isBannerAdAvailable", [this](const std::string& id) {
        return network->IsReady({InlineAds::kBanner, id});
    });
    Define("showBannerAd", [this](const JavaRef& proxy) { inlineAds.ShowBanner(proxy); });
    Define("hideBannerAd", [this](const std::string& id) { inlineAds.Hide({InlineAds::kBanner, id}); });

    Define("loadNative", [this](const JavaRef& proxy) { inlineAds.LoadNative(proxy); });
    Define("showNative",
           [this](const JavaRef& proxy, const JavaRef& content) { inlineAds.ShowNative(proxy, content); });
    Define("hideNative", [this](const std::string& id) { inlineAds.Hide({InlineAds::kNative, id}); });
}

void CentralObject::Start(const JavaListener& listener) {
    network->Start(NotifyOutcome(listener, "onSuccessful", "onFailed"));
}

void CentralObject::ShowConsentForm(const JavaListener& listener) {
    // A start that is still running, or was never asked for, counts as failed here. That reason
    // goes first, so kNoConsentNeeded is reported only after a successful start.
    if (!network->HasStarted() || !InConsentArea()) {
        const AdFailure& failure = network->HasStarted() ? kNoConsentNeeded : kStartFailed;
        return listener.Notify("onShowFailed", failure.code, failure.message);
    }
    // Success means that the form was closed; no choice made in it is passed on.
    SampleAd::Open("StandIns/SampleConsent").onClose.Subscribe(*network, [listener] {
        listener.Notify("onShowSuccess");
    });
}

void CentralObject::ShowDebugView() const {
    // The rows take their values at this moment, so a switch set later needs the view to be opened
    // again.
    SampleReport& report = SampleReport::Open("SampleAd/DebugTitle");
    report.AddTermRow("SampleAd/Started", network->HasStarted());
    report.AddTermRow("SampleAd/TestMode", testMode);
    report.AddTermRow("SampleAd/DebugLog", debug);
    report.AddTermRow("SampleAd/Muted", muted);
    report.AddTermRow("SampleAd/Privacy", privacyEnabled);
    report.AddTermRow("SampleAd/ConsentArea", InConsentArea());
}

}  // namespace tuppo::standins
