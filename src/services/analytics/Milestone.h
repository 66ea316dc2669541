#pragma once

namespace tuppo {

/// The events that all three outside services hear of.
enum class Milestone { Level2, VideoRewards, DayTwo, HalfHour, OneHour };

/// Tells analytics, the social SDK and attribution, in that order. Main thread.
void TrackMilestone(Milestone milestone);

}  // namespace tuppo
