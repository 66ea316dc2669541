#pragma once

#include <map>
#include <string>

#include "activities/ActivityListener.h"
#include "activities/DisplaySource.h"
#include "activities/PlainSingletonBase.h"
#include "activities/SystemAttribution.h"

namespace tuppo {

/// Fetches the run's one promotion, owns its view and decides when it is shown.
class ZubActivityManager : public PlainSingletonBase<ZubActivityManager> {
public:
    /// Selects the gray server.
    void SetDebug(bool isDebug) { SystemAttribution::isDebug = isDebug; }
    /// Starts the fetch and returns at once.
    void FetcherActivity(ActivityListener& /*listener*/) {}

    /// The view is bound and has its container.
    bool isAcivityConfigReady() const { return false; }
    /// False when the promotion is not available, and so was not shown.
    bool ShowActivity(DisplaySource /*showFrom*/) { return false; }
    void OnFCMMessageReceived(const std::map<std::string, std::string>& /*message*/) {}

    /// Off while a game runs.
    bool showEnable = true;
};

}  // namespace tuppo
