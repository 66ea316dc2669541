#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Lifetime.h"

namespace tuppo {

namespace ZubSDK {
class ZubRewardVideoAd;
}

/// Starts the ad SDK, asks for consent, and turns a video's reward and close into one answer. Main thread.
class AdsInterface : public Owner {
public:
    /// Only RewardVideo is served; for the others every operation answers false.
    enum class AdsType { RewardVideo, Interstitial, Banner, CachedBanner, NativeAds };
    using EndCallback = std::function<void(bool hasReward)>;

    /// Loads the interstitial before `success` runs. Either callback may be empty.
    static void InitAdsSDK(bool debugMode, bool isTestMode, std::function<void()> success,
                           std::function<void(int code, const std::string& message)> failed);
    /// In debug mode this one also treats the device as inside the consent area.
    static void InitAdsSDK(bool debugMode, bool isTestMode);

    /// Whether the player lives where the consent form applies.
    static bool CanShowPrivacy();
    /// Shows the consent form, or a toast that says why not.
    static void ShowConsentFlow();

    /// True when a load was requested, which takes a started SDK.
    bool LoadAdsResources(AdsType type, const std::string& placementId);
    bool AdIsVailable(AdsType type, const std::string& placementId);
    /// True when a show began. `endCallback` then runs once, at the close, unless another request for a
    /// video comes first.
    bool ShowAds(AdsType type, const std::string& placementId, EndCallback endCallback);

private:
    void CreateRewardVideo();

    std::shared_ptr<ZubSDK::ZubRewardVideoAd> RewardVideoAds_;
    EndCallback IsGotAwardCallback_;
    bool IsGotAward_ = false;
};

using AdsType = AdsInterface::AdsType;

}  // namespace tuppo
