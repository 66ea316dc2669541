#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Service.h"

namespace tuppo {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

/// Whether the device has what the analytics service needs.
enum class DependencyStatus { Available, UnavailableOther };

inline const char* Name(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

/// The client of the analytics service. Main thread, except where a method says otherwise.
class Analytics : public Service<Analytics> {
public:
    virtual std::string Name() const = 0;
    /// Checks what the client depends on and mends what it can. Answers in a later frame.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    /// Any thread.
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    /// Answers on a worker thread, with nothing when the request failed.
    virtual void RequestInstallationId(std::function<void(const std::optional<std::string>&)> done) = 0;
};

}  // namespace tuppo
