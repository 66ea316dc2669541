/*
 * Keeps a tally of games, wins, best time and first win for a player and day, and makes the day's
 * rankings from it on request. UploadResult is the one operation that writes results. The winner
 * queries share one SQL fragment, so they agree on who counts: players with at least one win
 * today. Rankings are numbered in full before a page is cut, so ranks on later pages carry on from
 * earlier ones.
 */
#include "standins/server/DailyGame.h"

#include "standins/server/Players.h"
#include "standins/server/RankingPage.h"

namespace tuppo::standins::daily_game {
namespace {

constexpr int kPlayersPerCountry = 19;
// Joined between other pieces of SQL, hence the spaces at both ends. The day must be the first
// parameter of each query that uses it.
const std::string kWinners = " FROM dailyResults JOIN players USING (unionId) WHERE day = ?1 AND wins > 0 ";

Json RequestedPage(const Call& call, const Json& rows) {
    return PageOf(rows, call.request.IntegerText("pageNumber", 1),
                  call.request.IntegerText("pageSize", 1, kMaxPageSize));
}

// Counts winning players, not their wins. Equal counts go to the country with the quickest single
// time, then by country code.
Json Countries(const Call& call) {
    return call.db.Run(R"(SELECT country, COUNT(*) AS tuppoCount,
                              ROW_NUMBER() OVER (ORDER BY COUNT(*) DESC, MIN(bestSeconds), country) AS rank)" +
                           kWinners + "GROUP BY country ORDER BY rank",
                       {call.today.Date()});
}

// The client prints a place as it comes, so whoever has not won yet is placed last rather than at 0.
Json OwnCountry(const Call& call, const Json& countries) {
    const std::string& country = call.scenario.country;
    // With four countries ranked and this one not among them, the answer is rank 5 with a count of
    // 0. That needs the full list, not a page of it.
    return FindRow(countries, "country", country,
                   {{"country", country}, {"tuppoCount", 0}, {"rank", countries.size() + 1}});
}

// The order is pasted into the SQL because a bound value would be a constant, not a list of
// columns. Pass only fixed text. The result is null while nobody has won today.
Json Honoured(const Call& call, const std::string& order) {
    return call.db.Row(
        "SELECT unionId, nickname, '' AS avatar, country, joinedAt AS loginTime, skin + 1 AS skinId" +
            kWinners + "ORDER BY " + order + ", firstWinAt, unionId LIMIT 1",
        {call.today.Date()});
}

}  // namespace

Json UploadResult(const Call& call) {
    const std::string player = players::Enrol(call);
    const int64_t seconds = call.request.Integer("time");
    players::Rename(call, player, call.request.Text("nickname"));
    players::WearUploadedSkin(call, player, call.request.Integer("skinId", -1));
    // Counts the game whether won or lost, and makes sure that the row exists for the update
    // below.
    call.db.Run(R"(INSERT INTO dailyResults (unionId, day, games) VALUES (?, ?, 1)
                   ON CONFLICT DO UPDATE SET games = games + 1)",
                {player, call.today.Date()});
    if (call.request.Flag("isSuccess")) {
        // SQLite's two-argument MIN gives NULL if either side is NULL, so the first win is
        // compared with itself. Wins in 80, 95 and 60 seconds leave a best of 80, 80 and then 60.
        // firstWinAt is set once and then kept.
        call.db.Run(
            R"(UPDATE dailyResults SET wins = wins + 1, bestSeconds = MIN(IFNULL(bestSeconds, ?3), ?3),
                           firstWinAt = IFNULL(firstWinAt, ?4) WHERE unionId = ?1 AND day = ?2)",
            {player, call.today.Date(), seconds, call.today.Now()});
    }
    return {{"myCountryRank", OwnCountry(call, Countries(call))["rank"]}};
}

// SUM over no rows is NULL, so a day without games needs IFNULL to report 0.
Json CountGames(const Call& call) {
    return call.db.Row(
        "SELECT IFNULL(SUM(games), 0) AS total, IFNULL(SUM(wins), 0) AS success FROM dailyResults WHERE day "
        "= ?",
        {call.today.Date()});
}

Json RankCountries(const Call& call) {
    const Json countries = Countries(call);
    Json page = RequestedPage(call, countries);
    // The winners are looked up only for the countries on this page, with one query for each and
    // at most 19 rows.
    for (Json& country : page) {
        country["tuppoUserInfoList"] =
            call.db.Run(R"(SELECT unionId, nickname, '' AS avatar, country, skin + 1 AS skinId,
                               joinedAt AS loginTime, bestSeconds AS successTime)" +
                            kWinners + "AND country = ?2 ORDER BY bestSeconds, firstWinAt, unionId LIMIT ?3",
                        {call.today.Date(), country["country"].get<std::string>(), kPlayersPerCountry});
    }
    return {{"myCountryRank", OwnCountry(call, countries)}, {"rankingData", std::move(page)}};
}

Json RankPlayers(const Call& call) {
    // Enrolling first ensures a players row, which the unranked query below relies on.
    const std::string player = players::Enrol(call);
    const Json winners = call.db.Run(R"(SELECT unionId, wins AS score, nickname, '' AS avatar,
            ROW_NUMBER() OVER (ORDER BY wins DESC, bestSeconds, firstWinAt, unionId) AS rank,
            skin + 1 AS skinId, country)" +
                                         kWinners + "ORDER BY rank",
                                     {call.today.Date()});
    // Stands in for a player without a win today: behind 7 winners the rank is 8, with a score of
    // 0.
    const Json unranked = call.db.Row(R"(SELECT unionId, 0 AS score, nickname, '' AS avatar, ? AS rank,
                                             skin + 1 AS skinId, country FROM players WHERE unionId = ?)",
                                      {static_cast<int64_t>(winners.size()) + 1, player});
    return {{"selfData", FindRow(winners, "unionId", player, unranked)},
            {"rankingData", RequestedPage(call, winners)}};
}

Json FindHonours(const Call& call) {
    return {{"king", Honoured(call, "wins DESC, bestSeconds")},
            {"first", Honoured(call, "firstWinAt")},
            {"quick", Honoured(call, "bestSeconds")}};
}

}  // namespace tuppo::standins::daily_game
