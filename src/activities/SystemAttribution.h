#pragma once

#include <string>

namespace tuppo {

/// Who this app is to the promotion server, and where that server is. The texts refer to the settings.
class SystemAttribution {
public:
    /// Selects the gray server.
    static inline bool isDebug = false;
    static constexpr const char* SDK_VERSION = "20230616";
    static std::string& APP_ID;

    struct Host {
        static const std::string& DEFAULT_MIS_HOST;
        static const std::string& DEFAULT_MIS_HOST_GRAY;
        /// A test server in the local network.
        static const std::string& DEFAULT_MIS_HOST_OFFLINE;
    };

    struct ServerUrl {
        /// The web-view promotion's address, on the host that `isDebug` selects at the first call.
        static const std::string& URL_ACTIVE();
    };
};

}  // namespace tuppo
