#pragma once

#include <memory>
#include <string>

#include "adsdk/Clients.h"

namespace tuppo::ZubSDK {

/// The facade of rewarded interstitials, which behave as rewarded videos do.
class ZubRewardedInterstitialAd : public RewardedInterstitialEvents {
public:
    /// A new facade on every call.
    static std::shared_ptr<ZubRewardedInterstitialAd> GetZubRewardedInterstitialAd();

    void LoadRewardedInterstitial(const std::string& placementID);
    bool IsRewardedInterstitialAvailable(const std::string& placementID);
    void ShowRewardedInterstitial(const std::string& placementID);

private:
    ZubRewardedInterstitialAd();

    const std::shared_ptr<IZubRewardedInterstitialAd> client;
};

}  // namespace tuppo::ZubSDK
