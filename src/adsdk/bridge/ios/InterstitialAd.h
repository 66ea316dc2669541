/*
 * Declares the iOS interstitial together with the one static handle that decides which instance
 * hears the native callbacks. GetInterstitial makes an ad and stores its handle, and the callbacks
 * look that handle up again through Latest(). An instance made in another way hears nothing until
 * CreateInterstitialAdPtr is called on it.
 */
#pragma once

#include <atomic>
#include <string>

#include "adsdk/Clients.h"
#include "adsdk/bridge/ios/HandleTarget.h"

namespace tuppo::ZubSDK::iOS {

/// The iOS bridge of interstitials. Native callbacks reach the one made last.
class InterstitialAd final : public IZubInterstitialAd, public HandleTarget {
public:
    static std::shared_ptr<InterstitialAd> GetInterstitial();
    void CreateInterstitialAdPtr() { interstitialAdPtr = NativeHandle(); }
    static std::shared_ptr<InterstitialAd> IntPtrToInterstitial(std::int64_t handle) {
        return Resolve<InterstitialAd>(handle);
    }

    void LoadInterstitial(const std::string&) override {}
    bool IsInterstitialAvailable(const std::string&) override { return false; }
    void ShowInterstitial(const std::string&) override {}
    void DestroyInterstitial(const std::string&) override {}
    void SetInterstitialCallBack(const std::string& /*placementID*/) {}

    // The native SDK's entry points.
    static void OnInterstitialLoadSuccessCallBack(const char* adId);
    static void OnInterstitialLoadFailedCallBack(int code, const char* message);
    static void OnInterstitialCloseCallBack();
    static void OnInterstitialClickCallBack();
    static void OnInterstitialErrorCallBack(int code, const char* message);
    static void OnInterstitialImpressionCallBack();

private:
    // There is no fallback to an earlier ad: once the latest is gone, this gives null even if
    // older ones are still alive.
    static std::shared_ptr<InterstitialAd> Latest() { return IntPtrToInterstitial(interstitialAdPtr); }
    static void TraceAndRaise(const char* name, ZubInterstitialEventNone InterstitialEvents::*event);

    // Atomic, so that a callback on another thread can read it while a new ad is being made. The
    // starting 0 resolves to null because handles begin at 1.
    static inline std::atomic<std::int64_t> interstitialAdPtr = 0;
};

}  // namespace tuppo::ZubSDK::iOS
