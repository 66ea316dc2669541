/*
 * Turns the texts of an event's start and end into dates.
 */
#include "services/net/ConfigRecords.h"

namespace tuppo {

std::optional<DateTime> EventWindow::ReadDate(std::string_view text) {
    constexpr std::string_view kPattern = "yyyyMMdd";
    // Reads the first eight characters and ignores the rest; a shorter text is passed on whole.
    return DateTime::Parse(text.substr(0, kPattern.size()), kPattern);
}

DateTime EventWindow::startDateTime() const {
    // An unreadable date becomes the current time, taken afresh at each call.
    return ReadDate(startDate).value_or(DateTime::Now());
}

DateTime EventWindow::endDateTime() const {
    return ReadDate(endDate).value_or(DateTime::Now());
}

}  // namespace tuppo
