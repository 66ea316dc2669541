#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/base/Subject.h"
#include "services/net/RankingRecords.h"

namespace tuppo {

/// The countries of a ranking page, each with its player list; absent for a page that could not be had.
using CountryRankList = std::optional<std::vector<CountryRankData>>;

/// Loads the first page of today's country ranking, and keeps it.
class RankingController : public Singleton<RankingController> {
public:
    /// The most players that a country keeps.
    static constexpr std::size_t kMaxPlayers = 19;

    /// Loads the page afresh. `resolve` is called once, with no list after a failure.
    void GetRankList(std::function<void(const CountryRankList&)> resolve);
    /// `callback` runs when the reply or the failure has been handled.
    void SetRankList(std::function<void()> callback);
    /// Does nothing until a reply has named the player's country.
    void UpdateMyCountryRank(int rank);

    const std::optional<MyRankData>& GetMyRank() const { return myrank; }
    const CountryRankList& GetRankingList() const { return countryRankList; }
    void OnUpdateData() const { onRankingDataUpdate.Raise(countryRankList); }

    int pageNumber = 1;
    int pageSize = 40;
    /// Absent while loading and after a failure.
    CountryRankList countryRankList;
    std::optional<MyRankData> myrank;
    /// Raised after every reply, readable or not.
    Subject<CountryRankList> onRankingDataUpdate;

private:
    CountryRankList ReadPage(const std::string& payload);
};

}  // namespace tuppo
