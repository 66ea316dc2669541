/*
 * Answers requests for the day's titles from the stored board while it is fresh, and over the
 * network otherwise. A good reply replaces the board and its hour stamp before anyone is told, so
 * the callback can already read the new holders.
 */
#include "modes/ranking/HonorRankController.h"

#include "engine/base/Log.h"
#include "services/net/NetRequest.h"

namespace tuppo {

void HonorRankController::RequestRank(std::function<void(bool)> callback) {
    if (IsFresh()) return callback(true);
    NetRequest::GetHonorRanking(
        nullptr,
        [this, callback](const std::string& payload) {
            Log::Debug(payload);
            rankData = ReadJson<TodayRankData>(payload);
            const DateTime now = DateTime::Now();
            date = now.Date();
            hour = now.Hour();
            callback(true);
            if (onHonorRankUpdated) onHonorRankUpdated();
        },
        [callback](const std::string&) { callback(false); });
}

bool HonorRankController::IsFresh() const {
    const DateTime now = DateTime::Now();
    // A fetch at 10:59 is stale at 11:00; the date keeps 10:00 tomorrow from matching 10:00 today.
    return rankData && now.Date() == date && now.Hour() == hour;
}

const RankUserData* HonorRankController::Holder(std::optional<RankUserData> TodayRankData::*title) const {
    if (!rankData) return nullptr;
    const std::optional<RankUserData>& holder = (*rankData).*title;
    return holder ? &*holder : nullptr;
}

}  // namespace tuppo
