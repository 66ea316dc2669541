/*
 * Keeps a table from number to live object, so that native code can hold a plain integer in place
 * of a pointer. One mutex guards both table and counter.
 */
#include "adsdk/bridge/ios/HandleTarget.h"

#include <map>
#include <mutex>

namespace tuppo::ZubSDK::iOS {

namespace {

struct Handles {
    std::mutex mutex;
    std::map<std::int64_t, HandleTarget*> targets;
    std::int64_t last = 0;
};

// Never destroyed: a bridge that a singleton holds may outlive any other static.
Handles& handles = *new Handles;

}  // namespace

HandleTarget::HandleTarget() {
    const std::scoped_lock lock(handles.mutex);
    // Counting up before use makes 1 the first handle, so 0 never names an object.
    client = ++handles.last;
    handles.targets[client] = this;
}

void HandleTarget::FreeHandle() {
    const std::scoped_lock lock(handles.mutex);
    handles.targets.erase(client);
}

std::shared_ptr<HandleTarget> HandleTarget::Find(std::int64_t handle) {
    const std::scoped_lock lock(handles.mutex);
    const auto found = handles.targets.find(handle);
    // While the last owner is letting go, the entry may still be present; lock() then gives null.
    // The destructor needs the same mutex to erase the entry, so the raw pointer stays valid
    // during this lookup.
    return found == handles.targets.end() ? nullptr : found->second->weak_from_this().lock();
}

}  // namespace tuppo::ZubSDK::iOS
