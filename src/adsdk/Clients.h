/*
 * Declares the interfaces between the game's ad code and a platform's bridge. Commands go down as
 * method calls, and most outcomes come back later, either through callbacks passed with the call
 * or through Subjects. The banner, interstitial, rewarded and native clients inherit the same
 * event structs as their facades, so EventRelay can forward them one by one. Where one client
 * serves many placements, the placement id picks the ad; a banner or native client stands for a
 * single ad and takes none.
 */
#pragma once

#include <map>
#include <optional>
#include <string>

#include "adsdk/Events.h"
#include "adsdk/ZubConfig.h"

// What a platform's bridge implements. Operations are called on the main thread.

namespace tuppo::ZubSDK {

/// The SDK's core. Its callbacks come on the SDK's thread.
class IZubTerKelvoPlugin {
public:
    // Virtual here and in the interfaces below, so that a bridge's object can be deleted through a
    // pointer to its interface.
    virtual ~IZubTerKelvoPlugin() = default;
    virtual void SetIDFADelay(int delaySec) = 0;
    virtual void SetTestMode() = 0;
    virtual void SetDebug(bool isDebug) = 0;
    virtual void ShowDebugView() = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void Init(const std::string& token, const std::string& appKey) = 0;
    virtual void Init(const ZubConfig& config) = 0;
    // Either callback may be empty, and calling an empty std::function throws, so an
    // implementation has to test them first. They arrive on the SDK's thread; a caller that
    // touches the scene can wrap them in OnMainThread, which also copes with empty ones.
    virtual void Init(const ZubConfig& config, SuccessCallback success, FailureCallback failed) = 0;
    // The callback gets an empty optional when the platform handed over no revenue record, so it
    // has to check before reading.
    virtual void RegisterAdRevenueListener(RevenueCallback revenueCallback) = 0;
    virtual void SetEnablePrivacy(bool enable) = 0;
    virtual void SetGDPRTest(bool isTest) = 0;
    virtual bool IsGDPRGeo() = 0;
    virtual void ShowConsentFlow(SuccessCallback success, FailureCallback failed) = 0;
};

/// One banner.
class IZubBannerAd : public BannerEvents {
public:
    virtual ~IZubBannerAd() = default;
    virtual void LoadAd() = 0;
    virtual void LoadFixedBannerAd() = 0;
    virtual void LoadCachedBannerAd() = 0;
    virtual bool IsBannerAdAvailable() = 0;
    virtual void ShowBannerAd() = 0;
    virtual void HideAd() = 0;
    // In pixels, unlike AdSize, which counts in the SDK's units, so the two cannot be added
    // without a conversion.
    virtual float GetBannerYPosInPixel() = 0;
    virtual void AddTestAreaAtBottom() = 0;
};

/// Interstitials of any placement.
class IZubInterstitialAd : public InterstitialEvents {
public:
    virtual ~IZubInterstitialAd() = default;
    // The outcome comes as OnInterstitialLoadSuccess or OnInterstitialLoadFailed. Neither carries
    // the placement id, so a listener that loads several placements cannot tell them apart by the
    // event alone.
    virtual void LoadInterstitial(const std::string& placementID) = 0;
    virtual bool IsInterstitialAvailable(const std::string& placementID) = 0;
    virtual void ShowInterstitial(const std::string& placementID) = 0;
    virtual void DestroyInterstitial(const std::string& placementID) = 0;
};

/// Rewarded videos of any placement.
class IZubRewardVideoAd : public RewardVideoEvents {
public:
    virtual ~IZubRewardVideoAd() = default;
    // OnLoadSuccess can name its placement through the VejdVideo, if one was handed over, while
    // OnLoadFailed brings only a code and a message.
    virtual void LoadRewardVideo(const std::string& placementID) = 0;
    virtual bool IsRewardVideoAvailable(const std::string& placementID) = 0;
    virtual void ShowRewardVideo(const std::string& placementID) = 0;
    virtual void DestroyReward(const std::string& placementID) = 0;
};

/// Rewarded interstitials of any placement.
class IZubRewardedInterstitialAd : public RewardedInterstitialEvents {
public:
    virtual ~IZubRewardedInterstitialAd() = default;
    virtual void LoadRewardedInterstitial(const std::string& placementID) = 0;
    virtual bool IsRewardedInterstitialAvailable(const std::string& placementID) = 0;
    virtual void ShowRewardedInterstitial(const std::string& placementID) = 0;
    virtual void DestroyRewardedInterstitial(const std::string& placementID) = 0;
};

/// One native ad.
class IZubNative : public NativeEvents {
public:
    virtual ~IZubNative() = default;
    // OnRequestFinish brings the outcome: a ZubEvent, whose code 0 means success, and the ad's
    // content. Each of the two may be absent.
    virtual void LoadNativeAd() = 0;
    virtual void ShowNativeAd() = 0;
    virtual void HideNativeAd() = 0;
};

/// Audio ads. The events may come on any thread.
class IAudioAd {
public:
    using ExtraConfig = std::optional<std::map<std::string, std::string>>;

    Subject<> OnFetchSuccess;
    FailureEvent OnFetchFailed;
    Subject<> OnImpression;
    Subject<> OnClick;
    FailureEvent OnError;
    Subject<> OnReward;
    Subject<> OnClose;

    virtual ~IAudioAd() = default;
    virtual void StartFetch(const std::string& placementId) = 0;
    virtual void Show(const std::string& placementId) = 0;
    virtual void Pause(const std::string& placementId) = 0;
    virtual void Resume(const std::string& placementId) = 0;
    virtual bool IsAvailable(const std::string& placementId) = 0;
    // An absent extraConfig differs from an empty map, so an implementation has to check it before
    // reading.
    virtual void SetTritonConfig(const std::string& host, const std::string& stationId,
                                 const ExtraConfig& extraConfig) = 0;
};

/// The maker's own promotion videos. A load's callbacks may come on any thread.
class IPromoAds {
public:
    virtual ~IPromoAds() = default;
    virtual void Load(const std::string& placementId, SuccessCallback success, FailureCallback failed) = 0;
    virtual bool IsAvailable(const std::string& placementId) = 0;
    // Returns nothing: the ad's info comes through OnAdFetcedEvent, so subscribe before calling.
    virtual void CacheCurAd(const std::string& placementId) = 0;
    virtual void ClickAd(const std::string& placementId) = 0;
    virtual void TrackImpression(const std::string& placementId) = 0;
    virtual std::string GetCurAdInfo(const std::string& placementId) = 0;
    virtual std::string VideoUrl(const std::string& placementId) = 0;
    virtual std::string Title(const std::string& placementId) = 0;
    // PromoAd makes the calls of these names on its own client in this order: WillShow before its
    // checks, then FailedShow with a reason if one of them fails.
    virtual void WillShow(const std::string& placementId) = 0;
    virtual void FailedShow(const std::string& placementId, const std::string& errorMsg) = 0;

    /// Raised by CacheCurAd with the ad's info text and the placement id.
    Subject<std::string, std::string> OnAdFetcedEvent;
};

/// The SDK's screen for testing an integration.
class ITestSuite {
public:
    virtual ~ITestSuite() = default;
    virtual void StartTestSuite() = 0;
};

}  // namespace tuppo::ZubSDK
