#pragma once

#include "platform/Attribution.h"
#include "standins/device/EventFile.h"

namespace tuppo::standins {

/// An attribution service that writes what it hears to the event file "attribution".
class LocalAttribution : public Attribution {
public:
    void Start(AttributionConfig started) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;

private:
    void Note(const char* kind, const Json& details);

    AttributionConfig config;
    EventFile events{"attribution"};
};

}  // namespace tuppo::standins
