#pragma once

#include <functional>
#include <optional>

#include "engine/base/DateTime.h"
#include "engine/base/Singleton.h"
#include "services/net/RankingRecords.h"

namespace tuppo {

/// Holds the day's three titled players, and fetches them at most once in each clock hour.
class HonorRankController : public Singleton<HonorRankController> {
public:
    /// `callback` hears true at once while the board is fresh. A failed request keeps the old board.
    void RequestRank(std::function<void(bool)> callback);

    /// Null while nobody holds the title. The pointers last until the next fetch.
    const RankUserData* GetKing() const { return Holder(&TodayRankData::king); }
    const RankUserData* GetFirst() const { return Holder(&TodayRankData::first); }
    const RankUserData* GetQuick() const { return Holder(&TodayRankData::quick); }

    /// Called after each good fetch.
    std::function<void()> onHonorRankUpdated;

private:
    bool IsFresh() const;
    const RankUserData* Holder(std::optional<RankUserData> TodayRankData::*title) const;

    /// The local date and hour of the last good fetch.
    DateTime date;
    int hour = 0;
    std::optional<TodayRankData> rankData;
};

}  // namespace tuppo
