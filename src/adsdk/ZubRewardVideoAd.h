#pragma once

#include <memory>
#include <string>

#include "adsdk/Clients.h"

namespace tuppo::ZubSDK {

/// The facade of rewarded videos. The SDK's events go to the facade that last loaded, checked or showed.
class ZubRewardVideoAd : public RewardVideoEvents {
public:
    /// A new facade on every call. It may be dropped while its video plays.
    static std::shared_ptr<ZubRewardVideoAd> GetZubRewardVideoAd();

    void LoadRewardVideo(const std::string& placementID);
    bool IsRewardVideoAvailable(const std::string& placementID);
    void ShowRewardVideo(const std::string& placementID);

private:
    ZubRewardVideoAd();

    const std::shared_ptr<IZubRewardVideoAd> client;
};

}  // namespace tuppo::ZubSDK
