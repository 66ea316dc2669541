#pragma once

#include "activities/ActivityRecords.h"
#include "engine/store/Prefs.h"

namespace tuppo {

/// How often the player may still take one offer, kept in the preference store.
class RemainingCount {
public:
    RemainingCount(const std::string& activityId, const std::string& placementId)
        : key(activityId + "_" + placementId) {}

    /// Takes the low 32 bits of the server's limit, the first time that this offer is seen.
    void Begin(std::int64_t limit) const {
        if (!Prefs::HasKey(key)) Set(static_cast<int>(limit));
    }
    /// 0 for an offer that was never seen.
    int Get() const { return Prefs::GetInt(key); }
    bool IsUsedUp() const { return Prefs::HasKey(key) && Get() <= 0; }
    void TakeOne() const {
        if (Get() > 0) Set(Get() - 1);
    }

    const std::string key;

private:
    void Set(int count) const {
        Prefs::SetInt(key, count);
        Prefs::Save();
    }
};

}  // namespace tuppo
