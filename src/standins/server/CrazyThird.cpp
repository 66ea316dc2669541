/*
 * Runs the challenge on two tables: crazyTries holds a token for each started try, and
 * crazyRecords holds the times that the ranking is made from. Start checks the daily limit and
 * hands out a token, which Complete uses up before it may store a time. DescribeEvents and Rank
 * only read. The helpers that describe an event or count tries read the scenario's challenge
 * unchecked, so their callers must first make sure that there is one.
 */
#include "standins/server/CrazyThird.h"

#include <algorithm>

#include "standins/server/Players.h"
#include "standins/server/RankingPage.h"
#include "standins/server/ServerCrypto.h"

namespace tuppo::standins::crazy_third {
namespace {

constexpr const char* kChallengeId = "crazy-third";
constexpr const char* kRankingId = "crazy-third-rank";
constexpr size_t kTokenLength = 32;
// Sent as the rank of a player who has no record.
constexpr int kUnranked = -1;

const CrazyThirdScenario& RunningChallenge(const Call& call) {
    const auto& challenge = call.scenario.crazyThird;
    RefuseUnless(challenge && RunsToday(challenge->days), RefusalCode::NotRunning,
                 "the challenge is not running");
    return *challenge;
}

// Only free tries use up the allowance: with 3 a day, two free tries and one paid one leave 1. The
// result stops at 0 if more were used than the scenario now allows.
int64_t TriesLeft(const Call& call, const std::string& player) {
    const int64_t used =
        call.db.Number("SELECT COUNT(*) FROM crazyTries WHERE unionId = ? AND day = ? AND NOT paid",
                       {player, call.today.Date()});
    return std::max<int64_t>(0, call.scenario.crazyThird->triesPerDay - used);
}

// Equal times go to the earlier record and then to the lower unionId, so no two players share a
// rank. Skins are stored from 0 and sent from 1, here as text.
Json Ranking(const Call& call) {
    return call.db.Run(R"(SELECT unionId, nickname AS nickName, CAST(skin + 1 AS TEXT) AS iconCode,
                              seconds AS rankScore,
                              ROW_NUMBER() OVER (ORDER BY seconds, setAt, unionId) AS rankIndex
                          FROM crazyRecords JOIN players USING (unionId) ORDER BY rankIndex)");
}

Json OwnRow(const Json& ranking, const std::string& player) {
    return FindRow(ranking, "unionId", player, {{"unionId", player}, {"rankIndex", kUnranked}});
}

Json EventItem(const Call& call, const char* id, const char* type, Json data) {
    const EventDays& days = call.scenario.crazyThird->days;
    return {{"startTime", call.today.Midnight(days.startDay)},
            {"endTime", call.today.Midnight(days.endDay)},
            {"uid", id},
            {"type", type},
            {"status", 1},
            {"activityData", std::move(data)}};
}

}  // namespace

// Answers with an empty list, not a refusal, when the challenge is not running. The player is not
// enrolled here.
Json DescribeEvents(const Call& call) {
    Json items = Json::array();
    const auto& challenge = call.scenario.crazyThird;
    if (!challenge || !RunsToday(challenge->days)) return items;
    items.push_back(EventItem(call, kChallengeId, "crazy_third",
                              {{"leftCount", TriesLeft(call, call.request.Text("unionId"))},
                               {"totalCount", challenge->triesPerDay}}));
    if (challenge->rankingRows > 0)
        items.push_back(EventItem(call, kRankingId, "crazy_third_rank", Json::object()));
    return items;
}

Json Start(const Call& call) {
    RunningChallenge(call);
    RefuseUnless(call.request.Text("activityId") == kChallengeId, RefusalCode::NotRunning,
                 "no such challenge");
    const std::string player = players::Enrol(call);
    const bool paid = call.request.Flag("adView");
    // A try paid for with an ad goes through even when no free one is left.
    RefuseUnless(paid || TriesLeft(call, player) > 0, RefusalCode::DailyLimit, "no free try is left today");

    const std::string token = server_crypto::SecretText(server_crypto::kLowerHex, kTokenLength);
    call.db.Run("INSERT INTO crazyTries (token, unionId, day, paid) VALUES (?, ?, ?, ?)",
                {token, player, call.today.Date(), int64_t{paid}});
    return {{"token", token}, {"totalSuccessCount", call.db.Number("SELECT COUNT(*) FROM crazyRecords")}};
}

Json Complete(const Call& call) {
    const std::string player = players::Enrol(call);
    const int64_t seconds = call.request.Integer("useSeconds");
    // The update is both the check and the closing of the try. A wrong token, another player's
    // token or one already used matches no row, so nothing comes back and the call is refused. A
    // failed try uses up its token as well.
    const Json finished = call.db.Run(
        "UPDATE crazyTries SET finished = 1 WHERE token = ? AND unionId = ? AND NOT finished RETURNING day",
        {call.request.Text("requestToken"), player});
    RefuseUnless(!finished.empty(), RefusalCode::BadToken, "the token belongs to no open try of this player");

    players::WearUploadedSkin(call, player, call.request.Integer("skinId", -1));
    if (call.request.Flag("success")) {
        // Here seconds is the stored time and ?2 the new one. Against a stored 40, a 35 replaces
        // it, while 40 or 50 changes nothing, so an equal time keeps its earlier setAt and its
        // place.
        call.db.Run(R"(INSERT INTO crazyRecords VALUES (?1, ?2, ?3)
                       ON CONFLICT DO UPDATE SET seconds = ?2, setAt = ?3 WHERE ?2 < seconds)",
                    {player, seconds, call.today.Now()});
    }
    // Ranked after the write, so a new best time already counts. A player without a record gets
    // -1.
    return {{"rankIndex", OwnRow(Ranking(call), player)["rankIndex"]}};
}

Json Rank(const Call& call) {
    const int rows = RunningChallenge(call).rankingRows;
    RefuseUnless(rows > 0 && call.request.Text("rankActivityId") == kRankingId, RefusalCode::NotRunning,
                 "no such ranking");
    const Json ranking = Ranking(call);
    // The own row is sought in the whole ranking, not in the page: with 10 rows shown, the player
    // in 25th place still learns that rank.
    return {{"l", PageOf(ranking, 1, rows)}, {"o", OwnRow(ranking, call.request.PlayerId())}};
}

}  // namespace tuppo::standins::crazy_third
