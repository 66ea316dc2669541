#pragma once

#include <string>

#include "engine/base/Singleton.h"
#include "modes/events/ZubActivityConfig.h"

namespace tuppo {

/// The base of the managers of the two crazy-third events. T gives its item of the event configuration,
/// or null, from a static `ActivityData()`.
template <class T>
class CrazyEventManager : public Singleton<T> {
public:
    /// Empty when there is no such event.
    std::string ActivityId() const {
        const ActivityConfigItem* event = T::ActivityData();
        return event ? event->uid : "";
    }

    bool IsInActivity() const { return ZubActivityConfig::IsRunning(T::ActivityData()); }
};

}  // namespace tuppo
