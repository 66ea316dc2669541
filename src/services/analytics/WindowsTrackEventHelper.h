#pragma once

#include <string>

#include "engine/base/Json.h"

namespace tuppo {

/// The place for a desktop build's own event tracking. This build has none.
class WindowsTrackEventHelper {
public:
    static void Track(const std::string& /*eventName*/, const Json& /*parameters*/ = nullptr) {}
    /// Of the interface "en0", else of the first that has one; empty when none has.
    static std::string GetMacAddress();

private:
    static inline std::string physicalAddress;
};

}  // namespace tuppo
