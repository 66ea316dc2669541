/*
 * Records analytics calls as event lines and answers the two queries through callbacks.
 * Availability affects only those answers; events are written either way.
 */
#include "standins/device/LocalAnalytics.h"

#include "engine/base/MainThread.h"
#include "engine/base/Worker.h"
#include "standins/device/KeptId.h"

namespace tuppo::standins {

LocalAnalytics::LocalAnalytics(bool isAvailable) : isAvailable(isAvailable) {}

void LocalAnalytics::CheckDependencies(std::function<void(DependencyStatus)> done) {
    const auto status = isAvailable ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    // Status is captured by value, so the posted call does not need this object.
    MainThread::Post(Lifetime::Forever(), [done, status] { done(status); });
}

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Json values;
    // If a name occurs twice, the later value replaces the earlier.
    for (const AnalyticsParameter& each : parameters)
        values[each.name] = std::visit([](const auto& value) { return Json(value); }, each.value);
    events.Append({{"event", name}, {"parameters", values}});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    events.Append({{"userProperty", name}, {"value", value}});
}

void LocalAnalytics::RequestInstallationId(std::function<void(const std::optional<std::string>&)> done) {
    // The flag is copied for the same reason. The callback runs on the worker's thread, and an
    // unavailable service gives no id.
    Worker::Detached([done, hasId = isAvailable](Worker::Context&) {
        done(hasId ? std::optional(KeptId("installation-id")) : std::nullopt);
    });
}

}  // namespace tuppo::standins
