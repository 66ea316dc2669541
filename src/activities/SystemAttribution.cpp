/*
 * Binds the app's id and the hosts by reference to the current settings during static
 * initialization, so a later change to those fields shows here too.
 */
#include "activities/SystemAttribution.h"

#include "platform/Settings.h"

namespace tuppo {

std::string& SystemAttribution::APP_ID = Settings::Current().activityAppId;
const std::string& SystemAttribution::Host::DEFAULT_MIS_HOST = Settings::Current().activityHost;
const std::string& SystemAttribution::Host::DEFAULT_MIS_HOST_GRAY = Settings::Current().activityGrayHost;
const std::string& SystemAttribution::Host::DEFAULT_MIS_HOST_OFFLINE =
    Settings::Current().activityOfflineHost;

const std::string& SystemAttribution::ServerUrl::URL_ACTIVE() {
    // The joined address is a copy made once, which a later change of host does not reach.
    static const std::string url =
        (isDebug ? Host::DEFAULT_MIS_HOST_GRAY : Host::DEFAULT_MIS_HOST) + "/material/activity/obtain_info";
    return url;
}

}  // namespace tuppo
