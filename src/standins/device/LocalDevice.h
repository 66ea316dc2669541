#pragma once

#include <string_view>

#include "platform/Device.h"

namespace tuppo::standins {

/// A phone whose identity is the data folder. It gives away nothing of the real machine but its language.
class LocalDevice : public Device {
public:
    /// `language` is a code such as "ko", "zh-TW" or "en_US.UTF-8"; empty takes the environment's.
    explicit LocalDevice(std::string_view language);

    std::string UniqueId() const override { return uniqueId; }
    std::string CultureName() const override { return cultureName; }
    std::string SystemLanguage() const override;

    std::string Model() const override { return "Desktop"; }
    std::string Name() const override { return "Stand-in device"; }
    std::string OperatingSystem() const override { return "Linux"; }

    NetworkReachability Reachability() const override;
    std::vector<NetworkInterface> NetworkInterfaces() const override;
    void RequestAdvertisingId(std::function<void(const std::string&)> done) override;

private:
    const std::string uniqueId;
    const std::string cultureName;
};

}  // namespace tuppo::standins
