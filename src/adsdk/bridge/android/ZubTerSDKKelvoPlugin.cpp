/*
 * Holds the reference to the Java SDK's central object and forwards each operation to it by method
 * name. PreInit fetches the object, first from the constructor, and the methods after it go
 * through CallIfPresent or LogAndCall, which skip the call while the object is null. Callbacks are
 * wrapped in listener proxies that are passed to Java as arguments. The three full-screen formats
 * get their handlers and listeners here, while banners and native ads are handed over as proxies
 * made by the caller.
 */
#include "adsdk/bridge/android/ZubTerSDKKelvoPlugin.h"

#include "adsdk/bridge/android/BridgeProxies.h"
#include "adsdk/bridge/android/CallbackProxies.h"
#include "adsdk/bridge/android/Utils.h"

namespace tuppo::ZubSDK::Android {

using Utils::CallIfPresent;

namespace {

// Shared by the Init overloads, so the log line does not tell which of them ran.
constexpr const char* kStartLine = "android Init requested";

}  // namespace

// The object is checked before logging, so the line appears only when the Java call is really
// attempted. The arguments are built by the caller before that check, so a listener proxy is
// created even when it is then dropped.
template <class... Arguments>
void ZubTerSDKKelvoPlugin::LogAndCall(const char* line, const char* method, const Arguments&... arguments) {
    if (!zubAd) return;
    Log::Debug(line);
    zubAd->Call(method, arguments...);
}

ZubTerSDKKelvoPlugin& ZubTerSDKKelvoPlugin::GetInstance() {
    // The object is created on first use and never destroyed, so other statics can still use it
    // while the program shuts down. The language makes this first initialisation thread-safe.
    static auto& instance = *new ZubTerSDKKelvoPlugin;
    return instance;
}

void ZubTerSDKKelvoPlugin::PreInit() {
    // A failed attempt leaves zubAd null, so a later PreInit tries again; after a success this
    // returns at once and the object is kept.
    if (zubAd) return;
    zubAd = Utils::CallStaticIfPresent<JavaRef>(Utils::kPluginClass, "getInstance");
    // If the class is missing, the log shows the helper's warning first and then this error. If
    // getInstance itself returns null, only the error appears.
    if (!zubAd) Log::Error("ZubTerSDKKelvoPlugin pre Init failed!");
}

void ZubTerSDKKelvoPlugin::SetTestMode() {
    // Test mode can only be switched on from here, since the argument is fixed.
    CallIfPresent(zubAd, "setTestMode", true);
}

void ZubTerSDKKelvoPlugin::SetDebug(bool isDebug) {
    CallIfPresent(zubAd, "setDebug", isDebug);
}

void ZubTerSDKKelvoPlugin::ShowDebugView() {
    CallIfPresent(zubAd, "showDebugView");
}

void ZubTerSDKKelvoPlugin::SetMuted(bool muted) {
    CallIfPresent(zubAd, "setMuted", muted);
}

void ZubTerSDKKelvoPlugin::Init(const std::string& token, const std::string& appKey) {
    LogAndCall(kStartLine, "init", token, appKey);
}

void ZubTerSDKKelvoPlugin::Init(const ZubConfig& config) {
    // Takes the config's droid token and key and goes on through the overload above, token first.
    Init(config.zubteraApiToken_droid, config.zubteraAppKey_droid);
}

// Calls the same Java method name as the plain Init, with the listener as a third argument.
// Without the central object the proxy is dropped, and nothing here calls success or failed, so a
// caller must not wait for one of them.
void ZubTerSDKKelvoPlugin::Init(const ZubConfig& config, SuccessCallback success, FailureCallback failed) {
    LogAndCall(kStartLine, "init", config.zubteraApiToken_droid, config.zubteraAppKey_droid,
               std::make_shared<ZubOnInitListenerProxy>(std::move(success), std::move(failed)));
}

void ZubTerSDKKelvoPlugin::RegisterAdRevenueListener(RevenueCallback revenueCallback) {
    LogAndCall("android RegisterAdRevenueListener", "registerAdRevenueListener",
               std::make_shared<ZubOnAdRevenueListenerProxy>(std::move(revenueCallback)));
}

void ZubTerSDKKelvoPlugin::SetEnablePrivacy(bool enable) {
    CallIfPresent(zubAd, "setPrivacyEnable", enable);
}

void ZubTerSDKKelvoPlugin::SetGDPRTest(bool isTest) {
    CallIfPresent(zubAd, "setTestGDPR", isTest);
}

bool ZubTerSDKKelvoPlugin::IsGDPRGeo() {
    // False also stands for a missing central object, so it is not proof that the user is outside
    // the region.
    return CallIfPresent<bool>(zubAd, "isGDPRGeo");
}

void ZubTerSDKKelvoPlugin::ShowConsentFlow(SuccessCallback success, FailureCallback failed) {
    // As with Init, a missing central object means that neither callback is called from here.
    CallIfPresent(zubAd, "showConsentFlow",
                  std::make_shared<ZubConsentShowListenerProxy>(std::move(success), std::move(failed)));
}

void ZubTerSDKKelvoPlugin::WaitAdCacheForSuccess(const std::string& placementId, ZubWaitBack back) {
    CallIfPresent(zubAd, "waitAdCacheForSuccess", placementId,
                  std::make_shared<ZubOnWaitListenerProxy>(std::move(back)));
}

// The placement id is enough to remove the listener, so the caller need not keep the proxy made in
// WaitAdCacheForSuccess.
void ZubTerSDKKelvoPlugin::RemoveWaitAdCacheListener(const std::string& placementId) {
    CallIfPresent(zubAd, "removeWaitAdCacheListener", placementId);
}

void ZubTerSDKKelvoPlugin::SetInterstitialContext(std::weak_ptr<InterstitialAd> bridge) {
    // The proxy receives a weak pointer, so Java holding the listener need not keep the bridge
    // alive. The same holds for the other two formats.
    CallIfPresent(zubAd, "setInterstitialContext", std::make_shared<ZubInterstitialListenerProxy>(bridge));
}

void ZubTerSDKKelvoPlugin::SetRewardVideoContext(std::weak_ptr<RewardVideoAd> bridge) {
    CallIfPresent(zubAd, "setRewardVideoContext", std::make_shared<ZubRewardVideoAdListenerProxy>(bridge));
}

void ZubTerSDKKelvoPlugin::SetRewardedInterstitialContext(std::weak_ptr<RewardedInterstitialAd> bridge) {
    LogAndCall("SetRewardedInterstitialContext", "setRewardedInterstitialContext",
               std::make_shared<ZubRewardedInterstitialAdListenerProxy>(bridge));
}

JavaRef ZubTerSDKKelvoPlugin::GetInterstitialInstance() {
    // Null without the central object; the bridge built on this handler has to cope with that.
    return CallIfPresent<JavaRef>(zubAd, "getInterstitialHandler");
}

JavaRef ZubTerSDKKelvoPlugin::GetRewardVideoInstance() {
    return CallIfPresent<JavaRef>(zubAd, "getRewardVideoHandler");
}

JavaRef ZubTerSDKKelvoPlugin::GetRewardedInterstitialInstance() {
    return CallIfPresent<JavaRef>(zubAd, "getRewardedInterstitialHandler");
}

// The banner travels as its Java proxy for loading and showing, whereas hiding and the
// availability query need only an id.
void ZubTerSDKKelvoPlugin::LoadBannerAD(const JavaRef& proxy) {
    LogAndCall("loadBannerAd ---------------------", "loadBannerAd", proxy);
}

void ZubTerSDKKelvoPlugin::LoadFixedBannerAD(const JavaRef& proxy) {
    LogAndCall("loadFixedBannerAd ----------------", "loadFixedBannerAd", proxy);
}

void ZubTerSDKKelvoPlugin::LoadCachedBannerAd(const JavaRef& proxy) {
    LogAndCall("loadCachedBannerAd ------------------", "loadCachedBannerAd", proxy);
}

bool ZubTerSDKKelvoPlugin::IsBannerAdAvailable(const std::string& placementID) {
    return CallIfPresent<bool>(zubAd, "isBannerAdAvailable", placementID);
}

void ZubTerSDKKelvoPlugin::ShowBannerAd(const JavaRef& proxy) {
    LogAndCall("showBannerAd ----------------------", "showBannerAd", proxy);
}

void ZubTerSDKKelvoPlugin::HideBannerAD(const std::string& id) {
    LogAndCall("hideBannerAd ---------------------", "hideBannerAd", id);
}

void ZubTerSDKKelvoPlugin::LoadNativeAD(const JavaRef& proxy) {
    CallIfPresent(zubAd, "loadNative", proxy);
}

void ZubTerSDKKelvoPlugin::ShowNativeAD(const JavaRef& proxy, const JavaRef& native) {
    // Only the central object is checked here; proxy and native are passed on even if they are
    // null.
    CallIfPresent(zubAd, "showNative", proxy, native);
}

void ZubTerSDKKelvoPlugin::HideNativeAD(const std::string& id) {
    CallIfPresent(zubAd, "hideNative", id);
}

}  // namespace tuppo::ZubSDK::Android
