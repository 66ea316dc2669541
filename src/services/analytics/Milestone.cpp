/*
 * Maps each milestone to an event name and an attribution token and reports it to three services.
 * Nothing here remembers earlier reports, so callers decide how often a milestone is sent.
 */
#include "services/analytics/Milestone.h"

#include "services/analytics/AdjustSDKHelper.h"
#include "services/analytics/FaceBookSDKHelper.h"
#include "services/analytics/FireBaseEventHelper.h"

namespace tuppo {
namespace {

// The first two services get the readable name without parameters; attribution gets the token
// instead.
void TrackEverywhere(const std::string& eventName, const std::string& attributionToken) {
    FireBaseEventHelper::Track(eventName);
    FaceBookSDKHelper::Track(eventName);
    AdjustSDKHelper::Track(attributionToken);
}

}  // namespace

void TrackMilestone(Milestone milestone) {
    // There is no default case, so compilers can warn when a new milestone lacks one.
    switch (milestone) {
        case Milestone::Level2: return TrackEverywhere("LV2", AdjustSDKHelper::LV2);
        case Milestone::VideoRewards: return TrackEverywhere("VideoRewards", AdjustSDKHelper::VideoRewards);
        case Milestone::DayTwo: return TrackEverywhere("D1RR", AdjustSDKHelper::D1RR);
        case Milestone::HalfHour: return TrackEverywhere("0.5h_24", AdjustSDKHelper::EVENT_HALF_HOUR_24);
        case Milestone::OneHour: return TrackEverywhere("1h_24", AdjustSDKHelper::EVENT_ONE_HOUR_24);
    }
}

}  // namespace tuppo
