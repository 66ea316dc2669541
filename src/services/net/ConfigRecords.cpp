#include "services/net/ConfigRecords.h"

namespace tuppo {
namespace {

DateTime DateOrNow(std::string_view text) {
    constexpr std::string_view kPattern = "yyyyMMdd";
    return DateTime::Parse(text.substr(0, kPattern.size()), kPattern).value_or(DateTime::Now());
}

}  // namespace

DateTime EventWindow::startDateTime() const {
    return DateOrNow(startDate);
}

DateTime EventWindow::endDateTime() const {
    return DateOrNow(endDate);
}

}  // namespace tuppo
