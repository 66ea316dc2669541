/*
 * Forwards interstitial calls to a Java handler and raises the events that its listener proxy
 * reports. Calls through CallHandler first make this bridge the plugin's interstitial listener, so
 * events go to the bridge that called last. Impressions and clicks are raised on Java's thread,
 * the other events on the main thread.
 */
#pragma once

#include "adsdk/bridge/android/FullScreenAd.h"

namespace tuppo::ZubSDK::Android {

/// The Android bridge of interstitials.
class InterstitialAd final : public IZubInterstitialAd, public FullScreenAd<InterstitialAd> {
public:
    // Makes a new bridge on each call, in a shared_ptr because CallHandler passes on a weak
    // reference to it.
    static std::shared_ptr<InterstitialAd> GetInterstitial() {
        return std::make_shared<InterstitialAd>(
            ZubTerSDKKelvoPlugin::GetInstance().GetInterstitialInstance());
    }

    explicit InterstitialAd(JavaRef mInterstitialAd)
        : FullScreenAd(std::move(mInterstitialAd), &ZubTerSDKKelvoPlugin::SetInterstitialContext) {}
    // A null handler turns later calls into no-ops.
    void SetMInterstitialAD(JavaRef mInterstitialAd) { handler = std::move(mInterstitialAd); }

    void LoadInterstitial(const std::string& id) override { CallHandler("loadInterstitial", id); }
    // Even this query takes the listener slot, so asking one bridge diverts another's later events
    // to it. Without a handler the answer is false.
    bool IsInterstitialAvailable(const std::string& id) override {
        Log::Debug("interstitial ad object:{0}", handler ? handler->TypeName() : "");
        return CallHandler<bool>("isInterstitialAvailable", id);
    }
    void ShowInterstitial(const std::string& id) override { CallHandler("showInterstitial", id); }
    void DestroyInterstitial(const std::string&) override {}

    void onInterstitialLoadSuccess(const std::optional<VejdInterstitial>& ad) const {
        OnInterstitialLoadSuccess.Raise(ad);
    }
    void onInterstitialLoadFailed(int code, const std::string& message) const {
        OnInterstitialLoadFailed.Raise(code, message);
    }
    void onInterstitialImpression() const { OnInterstitialImpression.Raise(); }
    void onInterstitialClick() const { OnInterstitialClick.Raise(); }
    void onInterstitialClose() const { OnInterstitialClose.Raise(); }
    void onInterstitialError(int code, const std::string& message) const {
        OnInterstitialError.Raise(code, message);
    }
};

}  // namespace tuppo::ZubSDK::Android
