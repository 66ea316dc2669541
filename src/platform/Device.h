#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Service.h"

namespace tuppo {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

inline const char* Name(NetworkReachability reachability) {
    constexpr const char* kNames[] = {"NotReachable", "ReachableViaCarrierDataNetwork",
                                      "ReachableViaLocalAreaNetwork"};
    return kNames[static_cast<int>(reachability)];
}

struct NetworkInterface {
    std::string description;
    /// The MAC address; empty when it has none.
    std::string physicalAddress;
};

/// What the device tells about itself. Any thread.
class Device : public Service<Device> {
public:
    /// The same on every run, and never empty.
    virtual std::string UniqueId() const = 0;
    /// Such as "en-US"; it may lack the region.
    virtual std::string CultureName() const = 0;
    /// The language's English name: "English", "Korean", "ChineseSimplified", or "Unknown".
    virtual std::string SystemLanguage() const = 0;

    virtual std::string Model() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string OperatingSystem() const = 0;

    virtual NetworkReachability Reachability() const = 0;
    virtual std::vector<NetworkInterface> NetworkInterfaces() const = 0;
    /// Answers on the main thread in a later frame, with the empty text when there is no such id.
    virtual void RequestAdvertisingId(std::function<void(const std::string&)> done) = 0;
};

}  // namespace tuppo
