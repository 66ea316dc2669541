/*
 * Records the results of matches against a robot and ranks the players by their wins. CountWin
 * updates the number of wins together with the time of the latest, and Rank orders by both.
 * Uploads and ranking enter the player first, so the later statements find a row.
 */
#include "standins/server/Matches.h"

#include "standins/server/Players.h"
#include "standins/server/RankingPage.h"

namespace tuppo::standins::matches {
namespace {

// Ranks 1 to 3 carry their own number as the reward label; from 4 on the label is empty.
constexpr int kPlacesWithGift = 3;

}  // namespace

Json UploadRobotResult(const Call& call) {
    RequirePlayable(call);
    const std::string player = players::Enrol(call, "sourceUnionId");
    const std::string winner = call.request.Text("successUnionId");
    const std::string robot = call.request.PlayerId("targetUnionId");
    // An empty winner is accepted and counts for nobody. A third id is refused before the skin or
    // the wins change.
    RefuseUnless(winner.empty() || winner == player || winner == robot, RefusalCode::Malformed,
                 "the winner did not play");
    players::WearUploadedSkin(call, player, call.request.Integer("skinId", -1));
    if (winner == player) CountWin(call, player);
    return nullptr;
}

Json Rank(const Call& call) {
    const std::string player = players::Enrol(call);
    // Among equal wins, the player whose last win came earlier stands higher: 3 wins at 09:00 beat
    // 3 wins at 10:00. The id settles what is left, so no two players share a rank.
    const Json winners = call.db.Run(R"(
        SELECT *, IIF(rank <= ?, CAST(rank AS TEXT), '') AS rewardLabel FROM (
            SELECT unionId, nickname, ROW_NUMBER() OVER (ORDER BY matchWins DESC, lastMatchWinAt, unionId) AS rank,
                skin AS skinId, matchWins AS successCount FROM players WHERE matchWins > 0) ORDER BY rank)",
                                     {kPlacesWithGift});
    // Players without a win are not in the ranking. This row has the same columns with rank 0 and
    // stands in for them as myRank.
    const Json unranked =
        call.db.Row(R"(SELECT unionId, nickname, 0 AS rank, skin AS skinId, 0 AS successCount,
                                             '' AS rewardLabel FROM players WHERE unionId = ?)",
                    {player});
    // The page is cut from the full list, because the player's own row may lie on a different
    // page.
    return {{"rankingData", PageOf(winners, call.request.Integer("pageNumber", 1),
                                   call.request.Integer("pageSize", 1, kMaxPageSize))},
            {"myRank", FindRow(winners, "unionId", player, unranked)}};
}

void RequirePlayable(const Call& call) {
    RefuseUnless(call.scenario.matches && call.scenario.matches->playable, RefusalCode::NotRunning,
                 "matches are closed");
}

void CountWin(const Call& call, const std::string& player) {
    call.db.Run("UPDATE players SET matchWins = matchWins + 1, lastMatchWinAt = ? WHERE unionId = ?",
                {call.today.Now(), player});
}

}  // namespace tuppo::standins::matches
