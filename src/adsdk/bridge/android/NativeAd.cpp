/*
 * Requests, shows and hides one native ad through the plugin. A request's result is kept here and
 * ShowNativeAd works from it, so a show must follow a successful request.
 */
#include "adsdk/bridge/android/NativeAd.h"

#include "adsdk/VejdStatus.h"
#include "adsdk/bridge/android/BridgeProxies.h"
#include "adsdk/bridge/android/Utils.h"
#include "adsdk/bridge/android/ZubTerSDKKelvoPlugin.h"

namespace tuppo::ZubSDK::Android {

void NativeAd::LoadNativeAd() {
    ZubTerSDKKelvoPlugin::GetInstance().LoadNativeAD(
        std::make_shared<ZubAdNativeListenerProxy>(weak_from_this()));
}

void NativeAd::ShowNativeAd() {
    // No result yet, a null event and a failed status all end here.
    if (!curEvent || curEvent->getCode() != VejdStatus::STATUS_OK) return;
    ZubTerSDKKelvoPlugin::GetInstance().ShowNativeAD(
        std::make_shared<ZubAdNativeListenerProxy>(weak_from_this()),
        Utils::GetVejNativeJavaObject(curNative));
}

void NativeAd::HideNativeAd() {
    if (!adID.empty()) ZubTerSDKKelvoPlugin::GetInstance().HideNativeAD(adID);
}

void NativeAd::onRequestFinish(const std::optional<ZubEvent>& mevent,
                               const std::optional<VejdNative>& vejdNative) {
    // Stored before raising, so that a subscriber can call ShowNativeAd at once. A failed request
    // replaces an earlier success too.
    curEvent = mevent;
    curNative = vejdNative;
    OnRequestFinish.Raise(mevent, vejdNative);
}

}  // namespace tuppo::ZubSDK::Android
