/*
 * Fetches the ranking for the current event id and hands the parsed reply to the caller.
 */
#include "modes/crazy/CrazyThirdRankManager.h"

#include "engine/base/Log.h"
#include "services/net/NetRequest.h"
#include "services/net/RankingRecords.h"

namespace tuppo {

void CrazyThirdRankManager::GetCrazyRankingList(std::function<void(const CrazyRankingData&)> done) const {
    NetRequest::GetCrazyRankingList(
        {{"rankActivityId", ActivityId()}},
        [done = std::move(done)](const std::string& payload) {
            // A reply without data still reaches `done`, as a default-built record, so the caller
            // can show an empty list.
            done(ReadJson<std::optional<CrazyRankingData>>(payload).value_or(CrazyRankingData()));
        },
        [](const std::string& error) { Log::Debug("GetError ! {}", error); });
}

}  // namespace tuppo
