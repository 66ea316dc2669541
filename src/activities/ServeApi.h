#pragma once

#include "activities/SystemAttribution.h"

namespace tuppo {

/// Where each of the promotion servers hands out the promotion.
class ServeApi {
public:
    static std::string ACTIVITY_SERVE_API() { return Host::DEFAULT_MIS_HOST + kPath; }
    static std::string ACTIVITY_DEBUG_SERVE_API() { return Host::DEFAULT_MIS_HOST_GRAY + kPath; }
    static std::string ACTIVITY_SERVE_TEST_API() { return Host::DEFAULT_MIS_HOST_OFFLINE + kPath; }

private:
    using Host = SystemAttribution::Host;
    static constexpr const char* kPath = "/material/activity/obtain_config";
};

}  // namespace tuppo
