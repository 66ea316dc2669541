/*
 * Passes the game's attribution calls on to the installed `Attribution` service and fills in the
 * fixed choices. The tokens are references into the shared settings, bound during static
 * initialisation. The service is looked up anew in each call, so an implementation has to be
 * installed before the first one.
 */
#include "services/analytics/AdjustSDKHelper.h"

#include "engine/base/Log.h"
#include "platform/Settings.h"

namespace tuppo {

// Binding before `main` works because `Current()` builds its object on first use, whatever the
// order of the source files. As references, the tokens show values that are filled in later;
// copies would keep the defaults.
const std::string& AdjustSDKHelper::APP_TOKEN = Settings::Current().attributionAppToken;
const std::string& AdjustSDKHelper::LV2 = Settings::Current().attributionLevel2Token;
const std::string& AdjustSDKHelper::VideoRewards = Settings::Current().attributionVideoRewardsToken;
const std::string& AdjustSDKHelper::AD_IMPRESSION_REVENUE = Settings::Current().attributionAdRevenueToken;
const std::string& AdjustSDKHelper::D1RR = Settings::Current().attributionDayTwoToken;
const std::string& AdjustSDKHelper::EVENT_HALF_HOUR_24 = Settings::Current().attributionHalfHourToken;
const std::string& AdjustSDKHelper::EVENT_ONE_HOUR_24 = Settings::Current().attributionOneHourToken;

void AdjustSDKHelper::InitAdjustConfig() {
    // Routes the service's own log lines into the game's debug log.
    const auto toEngineLog = [](const std::string& line) { Log::Debug(line); };
    Attribution::Get().Start(
        {.appToken = APP_TOKEN, .production = true, .verbose = true, .log = toEngineLog});
}

// Despite its name, `eventName` must be a token such as `LV2`, since it is sent as the event's
// token.
void AdjustSDKHelper::Track(const std::string& eventName) {
    Attribution::Get().TrackEvent({.token = eventName});
}

void AdjustSDKHelper::TrackWithRevenue(const std::string& eventName, double revenue,
                                       const std::string& currency) {
    Attribution::Get().TrackEvent(
        {.token = eventName, .revenue = revenue, .currency = currency.empty() ? "USD" : currency});
}

void AdjustSDKHelper::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    Attribution::Get().TrackAdRevenue(revenue);
}

}  // namespace tuppo
