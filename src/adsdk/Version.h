#pragma once

namespace tuppo::ZubSDK {

/// The SDK's version.
struct Version {
    static constexpr const char* VERSION = "20240802";
};

}  // namespace tuppo::ZubSDK
