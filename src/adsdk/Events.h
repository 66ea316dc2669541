#pragma once

#include <functional>
#include <optional>
#include <string>

#include "adsdk/Entities.h"
#include "engine/base/Subject.h"

namespace tuppo::ZubSDK {

// Any of these callbacks may be empty. An entity is absent when the platform's SDK handed over none.
using SuccessCallback = std::function<void()>;
using FailureCallback = std::function<void(int code, const std::string& message)>;
using RevenueCallback = std::function<void(const std::optional<ZubAdRevenueEntity>&)>;
using ZubWaitBack = std::function<void(const std::string&)>;

/// Carries a VejdStatus code and a message.
using FailureEvent = Subject<int, std::string>;

using ZubBannerEventNone = Subject<>;
using ZubBannerEventVejd = Subject<std::optional<VejdBanner>>;
using ZubBannerEventIntAndString = FailureEvent;
using ZubInterstitialEventNone = Subject<>;
using ZubInterstitialEventOne = Subject<std::optional<VejdInterstitial>>;
using ZubInterstitialEventTwo = FailureEvent;
using ZubNativeEventNone = Subject<>;
using ZubNativeEventandVejd = Subject<std::optional<ZubEvent>, std::optional<VejdNative>>;
using ZubNativeEventIntAndString = FailureEvent;
using ZubRewardVideoAdEventNone = Subject<>;
using ZubRewardVideoAdEventOneVejd = Subject<std::optional<VejdVideo>>;
using ZubRewardVideoAdEventOneString = Subject<std::string>;
using ZubRewardVideoAdEventIntAndString = FailureEvent;
using ZubRewardedInterstitialAdEventNone = Subject<>;
using ZubRewardedInterstitialAdEventOneVejd = Subject<std::optional<VejdVideo>>;
using ZubRewardedInterstitialAdEventOneString = Subject<std::string>;
using ZubRewardedInterstitialAdEventIntAndString = FailureEvent;

/// The events of a banner's facade and client. All come on the main thread.
struct BannerEvents {
    ZubBannerEventNone OnAdImpression;
    ZubBannerEventNone OnAdClick;
    ZubBannerEventIntAndString OnAdError;
    ZubBannerEventVejd OnAdLoaded;
};

/// The events of a native ad's facade and client. All come on the main thread.
struct NativeEvents {
    ZubNativeEventNone OnTemplateImpression;
    ZubNativeEventNone OnTemplateClick;
    ZubNativeEventIntAndString OnTemplateError;
    ZubNativeEventandVejd OnRequestFinish;
};

/// The events of an interstitial's facade and client. Click and impression come on the SDK's thread, the
/// rest on the main thread.
struct InterstitialEvents {
    ZubInterstitialEventTwo OnInterstitialLoadFailed;
    ZubInterstitialEventTwo OnInterstitialError;
    ZubInterstitialEventNone OnInterstitialClick;
    ZubInterstitialEventNone OnInterstitialImpression;
    ZubInterstitialEventNone OnInterstitialClose;
    ZubInterstitialEventOne OnInterstitialLoadSuccess;
};

/// The events of a rewarded video's facade and client. Start, playing, finish and click come on the SDK's
/// thread, the rest on the main thread.
struct RewardVideoEvents {
    ZubRewardVideoAdEventIntAndString OnLoadFailed;
    ZubRewardVideoAdEventOneVejd OnLoadSuccess;
    ZubRewardVideoAdEventNone OnRewardedVideoStart;
    ZubRewardVideoAdEventNone OnRewardedVideoPlaying;
    ZubRewardVideoAdEventNone OnRewardedVideoClose;
    ZubRewardVideoAdEventNone OnRewardedVideoFinish;
    ZubRewardVideoAdEventNone OnRewardedVideoClick;
    ZubRewardVideoAdEventOneString OnRewardedVideoRewarded;
    ZubRewardVideoAdEventIntAndString OnRewardedVideoError;
};

/// The events of a rewarded interstitial's facade and client, on the same threads as a rewarded video's.
struct RewardedInterstitialEvents {
    ZubRewardedInterstitialAdEventIntAndString OnLoadFailed;
    ZubRewardedInterstitialAdEventOneVejd OnLoadSuccess;
    ZubRewardedInterstitialAdEventNone OnRewardedInterstitialStart;
    ZubRewardedInterstitialAdEventNone OnRewardedInterstitialPlaying;
    ZubRewardedInterstitialAdEventNone OnRewardedInterstitialClose;
    ZubRewardedInterstitialAdEventNone OnRewardedInterstitialFinish;
    ZubRewardedInterstitialAdEventNone OnRewardedInterstitialClick;
    ZubRewardedInterstitialAdEventOneString OnRewardedInterstitialRewarded;
    ZubRewardedInterstitialAdEventIntAndString OnRewardedInterstitialError;
};

}  // namespace tuppo::ZubSDK
