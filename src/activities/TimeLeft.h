#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/base/Clock.h"

namespace tuppo {

/// What remains of a promotion, in the whole units that its countdowns show.
struct TimeLeft {
    static constexpr std::int64_t kTickMillis = 1000;

    /// The milliseconds from now to a Unix time, which may be any number that a server cares to send.
    static std::int64_t MillisUntil(std::int64_t end) {
        return std::max<std::int64_t>(end, 0) - Clock::NowMillis();
    }

    explicit TimeLeft(std::int64_t millis) : seconds(std::max<std::int64_t>(millis / 1000, 0)) {}

    bool IsOver() const { return seconds == 0; }
    std::int64_t Days() const { return seconds / (24 * 3600); }
    /// "05:03:09", without the days.
    std::string ClockText() const {
        return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    }

    std::int64_t seconds;
};

}  // namespace tuppo
