#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"

namespace tuppo {

struct EventWindow;

/// The days of an event that is fit to be shown.
struct EventDates {
    /// Nothing for an event that is absent or switched off, for a missing or malformed date, and for a
    /// window that runs backwards or is longer than a year.
    static std::optional<EventDates> Of(const EventWindow* window);
    /// "03/07".
    static std::string DayText(const DateTime& day) { return day.Format("MM/dd"); }

    /// The term's text, with the first day for "{0}" and the last for "{1}", each followed by its suffix.
    std::string Describe(std::string_view term, std::string_view firstSuffix = "",
                         std::string_view lastSuffix = "") const;

    DateTime first;
    int count = 0;
};

}  // namespace tuppo
