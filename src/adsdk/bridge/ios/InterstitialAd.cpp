/*
 * Raises interstitial events for the native callbacks, which carry no handle and therefore go to
 * the ad that Latest() finds. If that ad is gone, the callback has no effect.
 */
#include "adsdk/bridge/ios/InterstitialAd.h"

#include "adsdk/bridge/ios/Utils.h"

namespace tuppo::ZubSDK::iOS {

std::shared_ptr<InterstitialAd> InterstitialAd::GetInterstitial() {
    auto ad = std::make_shared<InterstitialAd>();
    // Must follow make_shared's construction, which assigns the handle. From here on, callbacks go
    // to this ad and no longer to the one before it.
    ad->CreateInterstitialAdPtr();
    return ad;
}

void InterstitialAd::OnInterstitialLoadSuccessCallBack(const char* adId) {
    VejdInterstitial interstitial;
    interstitial.setAdId(Utils::TextOf(adId));
    Raise(Latest(), &InterstitialAd::OnInterstitialLoadSuccess, interstitial);
}

void InterstitialAd::OnInterstitialLoadFailedCallBack(int code, const char* message) {
    Raise(Latest(), &InterstitialAd::OnInterstitialLoadFailed, code, Utils::TextOf(message));
}

void InterstitialAd::OnInterstitialCloseCallBack() {
    TraceAndRaise("InterstitialAdclose", &InterstitialAd::OnInterstitialClose);
}

void InterstitialAd::OnInterstitialClickCallBack() {
    TraceAndRaise("InterstitialAdclick", &InterstitialAd::OnInterstitialClick);
}

void InterstitialAd::OnInterstitialErrorCallBack(int code, const char* message) {
    Raise(Latest(), &InterstitialAd::OnInterstitialError, code, Utils::TextOf(message));
}

void InterstitialAd::OnInterstitialImpressionCallBack() {
    Raise(Latest(), &InterstitialAd::OnInterstitialImpression);
}

// The numbered lines show how far a callback got: 1 means it arrived, 2 that the ad still exists,
// 3 that someone subscribes. A trace ending at 2 therefore means an ad without subscribers.
void InterstitialAd::TraceAndRaise(const char* name, ZubInterstitialEventNone InterstitialEvents::*event) {
    Log::Debug("{} 1------", name);
    // Holding the pointer in a local keeps the ad alive until the event has been raised.
    const auto ad = Latest();
    if (!ad) return;
    Log::Debug("{} 2------", name);
    if (!(*ad.*event).HasSubscribers()) return;
    Log::Debug("{} 3------", name);
    Raise(ad, event);
}

}  // namespace tuppo::ZubSDK::iOS
