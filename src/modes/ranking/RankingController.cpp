/*
 * Requests a country page, checks it in ReadPage and stores the result before telling anyone. The
 * caller's callback runs first and the subject is raised after it; a failed request runs the
 * callback alone.
 */
#include "modes/ranking/RankingController.h"

#include "services/net/NetRequest.h"

namespace tuppo {

void RankingController::GetRankList(std::function<void(const CountryRankList&)> resolve) {
    // Cleared first, so that after a failed request `resolve` gets no list instead of the previous
    // one.
    countryRankList.reset();
    SetRankList([this, resolve] { resolve(countryRankList); });
}

void RankingController::SetRankList(std::function<void()> callback) {
    NetRequest::GetRankingList(
        std::to_string(pageNumber), std::to_string(pageSize),
        [this, callback](const std::string& payload) {
            Log::Debug("Receive Ranking Data -- {}", payload);
            countryRankList = ReadPage(payload);
            if (callback) callback();
            OnUpdateData();
        },
        [callback](const std::string& error) {
            Log::Debug("GetError ! {}", error);
            if (callback) callback();
        });
}

CountryRankList RankingController::ReadPage(const std::string& payload) {
    RankResponseData page;
    try {
        page = ReadJson<RankResponseData>(payload);
    } catch (const JsonError&) {
        return std::nullopt;
    }
    if (!page.rankingData) return std::nullopt;
    for (CountryRankData& country : *page.rankingData) {
        // One country without a player list rejects the whole page, and `myrank` then keeps its
        // earlier value.
        if (!country.tuppoUserInfoList) return std::nullopt;
        // 25 players are cut to the first 19; 12 stay 12.
        if (country.tuppoUserInfoList->size() > kMaxPlayers) country.tuppoUserInfoList->resize(kMaxPlayers);
    }
    if (page.myCountryRank) myrank = page.myCountryRank;
    return std::move(page.rankingData);
}

void RankingController::UpdateMyCountryRank(int rank) {
    if (myrank) myrank->rank = rank;
}

}  // namespace tuppo
