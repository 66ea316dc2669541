/*
 * Looks a request's path up in a fixed table, which says what proof the body must carry and what
 * produces the payload. A map set is answered straight away, without lock or database. Any other
 * operation goes through Run, which holds one lock, brings the sample players up to date and calls
 * the operation inside a transaction. The payload, or a Refusal thrown anywhere on the way, is
 * then wrapped in a JSON envelope. The envelope's member c is 0 for success and the refusal's code
 * otherwise.
 */
#include "standins/server/GameApi.h"

#include <map>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "standins/server/Adventure.h"
#include "standins/server/CrazyThird.h"
#include "standins/server/DailyGame.h"
#include "standins/server/Events.h"
#include "standins/server/Invitations.h"
#include "standins/server/MapSets.h"
#include "standins/server/Matches.h"
#include "standins/server/Players.h"
#include "standins/server/SamplePlayers.h"
#include "standins/server/Schema.h"
#include "standins/server/Signatures.h"
#include "standins/server/Tickets.h"

namespace tuppo::standins {
namespace {

using Operation = Json (*)(const Call&);
// Maps need no stored state, so preparing a large set holds up no other request.
using MapSet = const Json& (*)();

// The type of the function pointer decides how a route runs: one that takes a Call lands in the
// variant as an Operation, one without parameters as a MapSet. The table therefore needs no
// separate flag.
struct Route {
    Proof proof;
    std::variant<Operation, MapSet> source;
};

// Paths are matched whole, version part included. A second entry for the same path would be
// dropped without an error. The table is constant, so threads look it up without the lock.
const std::map<std::string, Route> kRoutes = {
    {"/config/v1.7/getConfigData", {Proof::None, events::DescribeGame}},
    {"/v2/activity/list", {Proof::SignedEnvelope, events::DescribeEvents}},
    {"/activity/common/v1.7/blindBox", {Proof::FieldSignature, events::UploadBlindBoxResult}},
    {"/activity/common/v1.7/oneYear", {Proof::FieldSignature, events::StampAnniversary}},

    {"/v2/app/config/list", {Proof::SignedEnvelope, map_sets::AppConfig}},
    {"/mapData/v1.7/getData", {Proof::None, map_sets::Daily}},
    {"/plat/v1.7/findActivityPlat", {Proof::None, map_sets::Adventure}},
    {"/plat/v1.7/findMatchPlat", {Proof::None, map_sets::RobotMatch}},
    {"/pvpInvite/v1.7/queryMap", {Proof::None, map_sets::FriendMatch}},

    {"/data/v1.7/login", {Proof::FieldSignature, players::Login}},
    {"/data/v1.7/findMe", {Proof::None, players::FindCountry}},
    {"/data/v1.7/updateUserSkin", {Proof::None, players::UpdateSkin}},

    {"/data/v1.7/addUserData", {Proof::FieldSignature, daily_game::UploadResult}},
    {"/data/v1.7/findData", {Proof::None, daily_game::CountGames}},
    {"/data/v1.7/findRegionList", {Proof::None, daily_game::RankCountries}},
    {"/data/v1/getRankingList", {Proof::None, daily_game::RankPlayers}},
    {"/data/v1.7/findMostList", {Proof::None, daily_game::FindHonours}},

    {"/activity/v1.7/upload", {Proof::FieldSignature, adventure::UploadResult}},
    {"/activity/v1.7/reward", {Proof::None, adventure::ListPrizes}},
    {"/activity/v1.7/addSkin", {Proof::FieldSignature, adventure::AddSkin}},

    {"/v2/mission/third/start", {Proof::SignedEnvelope, crazy_third::Start}},
    {"/v2/mission/third/complete", {Proof::SignedEnvelope, crazy_third::Complete}},
    {"/v2/activity/rank", {Proof::Envelope, crazy_third::Rank}},

    {"/activity/v1.7/recordScore", {Proof::FieldSignature, matches::UploadRobotResult}},
    {"/activity/v1.7/matchRank", {Proof::None, matches::Rank}},
    {"/user/prop/v1.7/record", {Proof::FieldSignature, tickets::RecordChange}},
    {"/user/prop/v1.7/query", {Proof::None, tickets::Count}},

    {"/pvpInvite/v1.7/room/invite", {Proof::FieldSignature, invitations::Invite}},
    {"/pvpInvite/v1.7/heart/notice", {Proof::None, invitations::PollNotice}},
    {"/pvpInvite/v1.7/notice/accept", {Proof::FieldSignature, invitations::Accept}},
    {"/pvpInvite/v1.7/notice/refuse", {Proof::FieldSignature, invitations::Refuse}},
    {"/pvpInvite/v1.7/heart/room", {Proof::None, invitations::PollRoom}},
    {"/pvpInvite/v1.7/heart/uploadScore", {Proof::FieldSignature, invitations::UploadScore}},
};

// Only a std::runtime_error leads to the fallback; other exceptions leave the constructor. Both
// databases get the same schema, so the operations need not know which one they use, but what is
// kept in memory ends with this object.
Database OpenDatabase(const std::filesystem::path& file) {
    try {
        return {file.string(), kServerSchema};
    } catch (const std::runtime_error& error) {
        Log::Warning("Cannot use {} ({}); the stand-in server keeps its state in memory", file.string(),
                     error.what());
        return {Database::kInMemory, kServerSchema};
    }
}

// An operation that has nothing to tell returns null, which still appears as member d. The
// outcome's own code stays at its default of 0.
Outcome Accepted(Json payload) {
    const Json reply = {{"c", 0}, {"d", std::move(payload)}, {"t", Clock::NowMillis()}};
    return {{.body = reply.dump()}};
}

// A refusal travels with HTTP status 200, because the reply's status keeps its default. The code
// stands both in the body, for the client, and in the Outcome, for the server's own verdict.
Outcome Refused(const Refusal& refusal) {
    const int code = static_cast<int>(refusal.code);
    const Json reply = {{"c", code}, {"m", refusal.what()}, {"t", Clock::NowMillis()}};
    return {{.body = reply.dump()}, code, refusal.what()};
}

}  // namespace

GameApi::GameApi(const std::filesystem::path& databaseFile, const ServerScenario& scenario,
                 const SharedKeys& keys, const std::string& origin)
    : scenario(scenario), keys(keys), origin(origin), db(OpenDatabase(databaseFile)) {}

// Catches refusals from the proof check and from the operation alike. By then Run has been unwound
// and its lock released. Exceptions of other types pass on to the caller.
std::optional<Outcome> GameApi::Answer(const ServerRequest& request) {
    const auto found = kRoutes.find(request.path);
    if (found == kRoutes.end()) return std::nullopt;
    const Route& route = found->second;
    try {
        // The proof is checked before Run takes the lock, so a request that fails it does not hold
        // up the others.
        const RequestFields fields = ReadProvenRequest(request.body, route.proof, keys);
        // Accepted takes its payload by value, so the set that is kept for the process is copied
        // here and not moved from.
        if (const auto* mapSet = std::get_if<MapSet>(&route.source)) return Accepted((*mapSet)());
        return Accepted(Run(std::get<Operation>(route.source), fields));
    } catch (const Refusal& refusal) {
        return Refused(refusal);
    }
}

// The one mutex guards the database, the random source and samplesDate, so operations run strictly
// one after another. An operation must not call back into Answer for another one, as the mutex is
// not recursive.
Json GameApi::Run(Operation operation, const RequestFields& request) {
    const std::lock_guard lock(mutex);
    // The time is read under the lock, so a request that had to wait past midnight works with the
    // new day.
    const Today today(Clock::NowMillis());
    // samplesDate starts at 0, so the first operation after a start seeds as well. Seeding is
    // finished in a transaction of its own before the operation's begins.
    if (samplesDate != today.Date()) {
        db.Transact([&] { SeedSamplePlayers(db, scenario, today); });
        // Set only once the seeding has returned. If that throws, the next request tries again.
        samplesDate = today.Date();
    }
    Json payload;
    db.Transact([&] { payload = operation({request, today, scenario, origin, db, random}); });
    return payload;
}

}  // namespace tuppo::standins
