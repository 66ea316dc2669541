#pragma once

#include <optional>
#include <string>

namespace tuppo {

/// The "format" parameter of the ad analytics events.
enum class AdFormat { RewardedVideo = 3, Banner = 4, Interstitial = 5 };

/// The analytics events that interstitials and the banner share.
class AdEvents {
public:
    /// The game reached a point where it would show such an ad.
    static void LogOpportunity(AdFormat format, const std::string& placementId, bool ready);
    static void LogShow(AdFormat format, const std::string& placementId,
                        std::optional<bool> ready = std::nullopt);
};

}  // namespace tuppo
