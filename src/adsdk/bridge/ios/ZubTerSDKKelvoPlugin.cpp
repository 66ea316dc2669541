/*
 * Connects static native entry points to C++ callers. Init and ShowConsentFlow only store their
 * callbacks in static fields; the init entry points later run what they find there, and an empty
 * field is skipped.
 */
#include "adsdk/bridge/ios/ZubTerSDKKelvoPlugin.h"

#include "adsdk/bridge/ios/Utils.h"

namespace tuppo::ZubSDK::iOS {

ZubTerSDKKelvoPlugin& ZubTerSDKKelvoPlugin::GetInstance() {
    static ZubTerSDKKelvoPlugin instance;
    return instance;
}

void ZubTerSDKKelvoPlugin::Init(const ZubConfig&, SuccessCallback success, FailureCallback failed) {
    // A later Init replaces both callbacks, so the outcome goes to the newest caller alone.
    initSuccessCallback = std::move(success);
    initFailedCallback = std::move(failed);
}

void ZubTerSDKKelvoPlugin::ShowConsentFlow(SuccessCallback success, FailureCallback failed) {
    consentShowSuccessCallback = std::move(success);
    consentShowFailedCallback = std::move(failed);
}

void ZubTerSDKKelvoPlugin::OnInitComplete() {
    if (initSuccessCallback) Guarded(initSuccessCallback);
}

void ZubTerSDKKelvoPlugin::OnInitFailed(int code, const char* message) {
    if (initFailedCallback) Guarded([&] { initFailedCallback(code, Utils::TextOf(message)); });
}

void ZubTerSDKKelvoPlugin::OnAdRevenueListener(const char* adRevenueJson) {
    // The text is copied before the body runs, so the body never reads the native buffer.
    Guarded([json = Utils::TextOf(adRevenueJson)] {
        Log::Debug("ios plugin onAdRevenueListener :" + json);
        const auto entity = ReadJson<ZubAdRevenueEntity>(json);
        Log::Debug("ios plugin onAdRevenue entity:" + entity.ToString());
        if (adRevenueCallback) adRevenueCallback(entity);
    });
}

}  // namespace tuppo::ZubSDK::iOS
