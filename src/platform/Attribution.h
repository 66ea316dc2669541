#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Record.h"
#include "platform/Service.h"

namespace tuppo {

struct AttributionConfig {
    std::string appToken;
    bool production = false;
    bool verbose = false;
    /// Receives the client's own log lines.
    std::function<void(const std::string&)> log;
};

struct AttributionEvent {
    std::string token;
    std::optional<double> revenue;
    std::optional<std::string> currency;
    RECORD_FIELDS(token, revenue, currency)
};

/// What one shown ad earned.
struct AttributionAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
    RECORD_FIELDS(source, revenue, currency, network, unit, placement)
};

/// The client of the service that credits installs and revenue to campaigns. Main thread.
class Attribution : public Service<Attribution> {
public:
    virtual void Start(AttributionConfig config) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
};

}  // namespace tuppo
