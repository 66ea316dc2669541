#pragma once

#include "platform/Analytics.h"
#include "standins/device/EventFile.h"

namespace tuppo::standins {

/// An analytics service that writes what it hears to the event file "analytics".
class LocalAnalytics : public Analytics {
public:
    explicit LocalAnalytics(bool isAvailable);

    std::string Name() const override { return "analytics"; }
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void RequestInstallationId(std::function<void(const std::optional<std::string>&)> done) override;

private:
    const bool isAvailable;
    EventFile events{"analytics"};
};

}  // namespace tuppo::standins
