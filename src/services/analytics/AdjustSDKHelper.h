#pragma once

#include <string>

#include "engine/base/Singleton.h"
#include "platform/Attribution.h"

namespace tuppo {

/// The game's calls to the attribution service, which knows events by their tokens. Main thread.
class AdjustSDKHelper : public Singleton<AdjustSDKHelper> {
public:
    // The tokens refer to the settings in force.
    static const std::string& APP_TOKEN;
    static const std::string& LV2;
    static const std::string& VideoRewards;
    static const std::string& AD_IMPRESSION_REVENUE;
    static const std::string& D1RR;
    static const std::string& EVENT_HALF_HOUR_24;
    static const std::string& EVENT_ONE_HOUR_24;

    void InitAdjustConfig();

    static void Track(const std::string& eventName);
    /// An empty currency is reported as "USD".
    static void TrackWithRevenue(const std::string& eventName, double revenue, const std::string& currency);
    static void TrackAdRevenue(const AttributionAdRevenue& revenue);
};

}  // namespace tuppo
