#pragma once

#include <string>

namespace tuppo {

/// The ids that the device gives to advertisers. Main thread.
class DeviceUtils {
public:
    /// When set, GetAdvertiserId returns it without asking.
    static inline std::string advertiserId;

    /// The advertising id or, when the service has none or fails, the device's id; never empty. Each call
    /// asks the service anew and blocks until it answers.
    static std::string GetAdvertiserId();
    /// Asks without blocking, and keeps an answer in `advertiserId`.
    static void RequestAdvertiserId();
    static std::string GetPlatform() { return "ANDROID"; }
};

}  // namespace tuppo
