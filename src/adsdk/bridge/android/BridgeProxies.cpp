/*
 * Binds the method names that Java calls to methods of the bridges. Events bound with Queued or
 * QueuedEntities run on the main thread in Java's order; those bound with Direct run at once on
 * the calling thread and can overtake queued ones. Getters must be Direct, since Java waits for
 * their answer. Each of these bindings holds its bridge weakly and looks it up when it runs.
 */
#include "adsdk/bridge/android/BridgeProxies.h"

#include <fmt/format.h>

#include "adsdk/bridge/android/BannerView.h"
#include "adsdk/bridge/android/InterstitialAd.h"
#include "adsdk/bridge/android/NativeAd.h"
#include "adsdk/bridge/android/RewardVideoAd.h"
#include "adsdk/bridge/android/RewardedInterstitialAd.h"
#include "adsdk/bridge/android/Utils.h"

namespace tuppo::ZubSDK::Android {

ZubAdBannerListenerProxy::ZubAdBannerListenerProxy(std::weak_ptr<BannerView> banner)
    : BridgeProxy(Utils::kBannerListener, banner) {
    QueuedEntities("onAdLoaded", &BannerView::onAdLoaded, Utils::GetVejdBanner);
    Queued("onAdError", &BannerView::onAdError);
    Queued("onAdImpression", &BannerView::onAdImpression);
    Queued("onAdClick", &BannerView::onAdClick);
    Direct("getBannerID", &BannerView::getBannerID);
    Direct("getPoX", &BannerView::getPoX);
    Direct("getPoY", &BannerView::getPoY);
    // Java's name differs from the C++ one. A banner placed by coordinates answers kNone, a
    // destroyed one 0.
    Direct("getFixedPos", &BannerView::getBannerPos);
    Direct("getOffsetX", &BannerView::getOffsetX);
    Direct("getOffsetY", &BannerView::getOffsetY);
    Direct("getSizeWidth", &BannerView::getSizeWidth);
    Direct("getSizeHeight", &BannerView::getSizeHeight);
    // Goes through the proxy's own getter, so it also works after the banner is gone and then ends
    // in an empty id.
    Define("toString", [this] { return "ZubAdBannerListenerProxy " + Call<std::string>("getBannerID"); });
}

ZubAdNativeListenerProxy::ZubAdNativeListenerProxy(std::weak_ptr<NativeAd> native)
    : BridgeProxy(Utils::kNativeListener, native) {
    Queued("onTemplateImpression", &NativeAd::onTemplateImpression);
    Queued("onTemplateClick", &NativeAd::onTemplateClick);
    Queued("onTemplateError", &NativeAd::onTemplateError);
    // The converters match onRequestFinish's parameters by position: event first, then ad. The
    // method stores both in the ad, so it is not const and Queued would not accept it; the main
    // thread keeps those writes off Java's thread.
    QueuedEntities("onRequestFinish", &NativeAd::onRequestFinish, Utils::GetZubEvent, Utils::GetVejdNative);
    Direct("getNativeID", &NativeAd::getNativeID);
    Direct("getZubTeraTemplate", &NativeAd::getZubTeraTemplate);
    Direct("getPoX", &NativeAd::getPoX);
    Direct("getPoY", &NativeAd::getPoY);
    Direct("getSizeWidth", &NativeAd::getSizeWidth);
    // Id "n1", template 2 and width 320 give "n1    2     320"; a destroyed ad gives an empty id
    // and two zeros.
    Define("toString", [this] {
        return fmt::format("{}    {}     {}", Call<std::string>("getNativeID"),
                           Call<int>("getZubTeraTemplate"), Call<int>("getSizeWidth"));
    });
}

ZubInterstitialListenerProxy::ZubInterstitialListenerProxy(std::weak_ptr<InterstitialAd> ad)
    : BridgeProxy(Utils::kInterstitialListener, ad) {
    QueuedEntities("onInterstitialLoadSuccess", &InterstitialAd::onInterstitialLoadSuccess,
                   Utils::GetVejdInterstitial);
    Queued("onInterstitialLoadFailed", &InterstitialAd::onInterstitialLoadFailed);
    // Subscribers to impressions and clicks hear them on Java's thread, possibly before a load
    // success that is still queued.
    Direct("onInterstitialImpression", &InterstitialAd::onInterstitialImpression);
    Direct("onInterstitialClick", &InterstitialAd::onInterstitialClick);
    Queued("onInterstitialClose", &InterstitialAd::onInterstitialClose);
    Queued("onInterstitialError", &InterstitialAd::onInterstitialError);
}

ZubRewardVideoAdListenerProxy::ZubRewardVideoAdListenerProxy(std::weak_ptr<RewardVideoAd> ad)
    : BridgeProxy(Utils::kRewardVideoListener, ad) {
    QueuedEntities("onLoadSuccess", &RewardVideoAd::onLoadSuccess, Utils::GetVejdVideo);
    Queued("onLoadFailed", &RewardVideoAd::onLoadFailed);
    // Start, playing, finish and click skip the queue, so their subscribers must not count on
    // being on the main thread.
    Direct("onRewardedVideoStart", &RewardVideoAd::onRewardedVideoStart);
    Direct("onRewardedVideoPlaying", &RewardVideoAd::onRewardedVideoPlaying);
    Queued("onRewardedVideoClose", &RewardVideoAd::onRewardedVideoClose);
    Direct("onRewardedVideoFinish", &RewardVideoAd::onRewardedVideoFinish);
    Direct("onRewardedVideoClick", &RewardVideoAd::onRewardedVideoClick);
    Queued("onRewardedVideoRewarded", &RewardVideoAd::onRewardedVideoRewarded);
    Queued("onRewardedVideoError", &RewardVideoAd::onRewardedVideoError);
}

ZubRewardedInterstitialAdListenerProxy::ZubRewardedInterstitialAdListenerProxy(
    std::weak_ptr<RewardedInterstitialAd> ad)
    : BridgeProxy(Utils::kRewardedInterstitialListener, ad) {
    using Ad = RewardedInterstitialAd;
    // A load delivers the same entity as that of a rewarded video, hence the shared converter.
    QueuedEntities("onLoadSuccess", &Ad::onLoadSuccess, Utils::GetVejdVideo);
    Queued("onLoadFailed", &Ad::onLoadFailed);
    Direct("onRewardedInterstitialStart", &Ad::onRewardedInterstitialStart);
    Direct("onRewardedInterstitialPlaying", &Ad::onRewardedInterstitialPlaying);
    // Close, reward and error keep Java's order among themselves; a finish, sent directly, may be
    // heard before any of them that is still queued.
    Queued("onRewardedInterstitialClose", &Ad::onRewardedInterstitialClose);
    Direct("onRewardedInterstitialFinish", &Ad::onRewardedInterstitialFinish);
    Direct("onRewardedInterstitialClick", &Ad::onRewardedInterstitialClick);
    Queued("onRewardedInterstitialRewarded", &Ad::onRewardedInterstitialRewarded);
    Queued("onRewardedInterstitialError", &Ad::onRewardedInterstitialError);
}

}  // namespace tuppo::ZubSDK::Android
