/*
 * Turns a configured event window into a first day and a number of days, and words them for
 * display.
 */
#include "modes/events/EventDates.h"

#include "engine/base/Strings.h"
#include "services/net/ConfigRecords.h"
#include "shell/GameHelper.h"

namespace tuppo {
namespace {

constexpr std::chrono::days kLeapYear{366};

}  // namespace

std::optional<EventDates> EventDates::Of(const EventWindow* window) {
    if (!window || !window->activityEnter) return std::nullopt;
    const std::optional<DateTime> start = EventWindow::ReadDate(window->startDate);
    const std::optional<DateTime> end = EventWindow::ReadDate(window->endDate);
    if (!start || !end || *end < *start || *end - *start > kLeapYear) return std::nullopt;
    // The end date itself is not counted: 03/07 to 03/10 gives 3 days, and Describe names 03/09 as
    // the last. Equal dates give 0.
    return EventDates{*start, static_cast<int>((*end - *start) / std::chrono::days(1))};
}

std::string EventDates::Describe(std::string_view term, std::string_view firstSuffix,
                                 std::string_view lastSuffix) const {
    return FillPlaceholders(GameHelper::GetTranslation(term),
                            {{"{0}", DayText(first).append(firstSuffix)},
                             {"{1}", DayText(first.AddDays(count - 1)).append(lastSuffix)}});
}

}  // namespace tuppo
