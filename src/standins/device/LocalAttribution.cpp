/*
 * Writes each attribution call as one event line keyed by its kind, and echoes the kind to the
 * configured log.
 */
#include "standins/device/LocalAttribution.h"

#include <fmt/format.h>

namespace tuppo::standins {

void LocalAttribution::Start(AttributionConfig started) {
    // Stored before the note, which reads the log settings from it.
    config = std::move(started);
    Note("start", {{"appToken", config.appToken}, {"production", config.production}});
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    Note("event", ToJson(event));
}

void LocalAttribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    Note("adRevenue", ToJson(revenue));
}

void LocalAttribution::Note(const char* kind, const Json& details) {
    events.Append({{kind, details}});
    if (config.verbose && config.log) config.log(fmt::format("Attribution recorded: {}", kind));
}

}  // namespace tuppo::standins
