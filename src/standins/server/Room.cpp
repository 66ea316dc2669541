/*
 * Keeps a friend match as a state machine stored in the rooms and seats tables. Opening a room
 * loads its row and then catches up with the clock, so the status is current before a caller asks
 * for it. Create seats the host, Begin seats the guest and starts the match, and Report stores
 * progress until a surrender, enough cleared maps, silence or time ends it. The Call must outlive
 * the room, which holds only a reference to it.
 */
#include "standins/server/Room.h"

#include "standins/server/Matches.h"
#include "standins/server/ServerCrypto.h"

namespace tuppo::standins {
namespace {

constexpr size_t kIdLength = 16;
constexpr int kMapsPerMatch = 10;
constexpr int64_t kInvitationMillis = 60'000;
// The clients show the opponent for 1 s and count down for 4 s before their 900 s begin.
constexpr int64_t kMatchMillis = (1 + 4 + 900) * 1000;
// Long enough for one more report from each player, so that the last points count.
constexpr int64_t kSettlementMillis = 2'000;

}  // namespace

Room::Room(const Call& call, std::string roomId) : call(call), id(std::move(roomId)) {
    const Json row = call.db.Row("SELECT * FROM rooms WHERE roomId = ?", {id});
    RefuseUnless(!row.is_null(), RefusalCode::RoomUnknown, "there is no such room");
    row["host"].get_to(host);
    row["guest"].get_to(guest);
    row["status"].get_to(status);
    row["createdAt"].get_to(createdAt);
    row["startedAt"].get_to(startedAt);
    CatchUp();
}

Room Room::Create(const Call& call, const std::string& host, const std::string& guest) {
    const std::string id = server_crypto::SecretText(server_crypto::kLowerHex, kIdLength);
    call.db.Run("INSERT INTO rooms (roomId, host, guest, status, createdAt) VALUES (?, ?, ?, ?, ?)",
                {id, host, guest, int64_t{Waiting}, call.today.Now()});
    Room room(call, id);
    room.Seat(host);
    return room;
}

void Room::Begin() {
    Seat(guest);
    startedAt = call.today.Now();
    call.db.Run("UPDATE rooms SET startedAt = ?, startDay = ? WHERE roomId = ?",
                {startedAt, call.today.Date(), id});
    // The host's seat dates from the invitation; without this reset the wait for the guest would
    // count towards the silence limit.
    call.db.Run("UPDATE seats SET seenAt = ? WHERE roomId = ?", {startedAt, id});
    SetStatus(InGame);
}

void Room::Report(const std::string& player, int64_t score, int64_t mapsCleared, bool givesUp) {
    if (!IsRunning()) return;
    call.db.Run("UPDATE seats SET score = ?, seenAt = ? WHERE roomId = ? AND unionId = ?",
                {score, call.today.Now(), id, player});
    // Giving up is tested first, so a player who surrenders loses even with all maps cleared.
    if (givesUp) {
        EndWith(player == host ? guest : host);
    } else if (mapsCleared >= kMapsPerMatch) {
        EndWith(player);
    }
}

Json Room::Describe() const {
    Json room = call.db.Row(R"(SELECT roomId, status, winner AS winnerUnionId, host AS createRoomUnionId,
                                   rewardStatus, startedAt AS startTime, createdAt AS createTime
                               FROM rooms WHERE roomId = ?)",
                            {id});
    Json& winners = room["winnerUnionId"];
    // An unfinished match, a draw and a match without result all give an empty array; otherwise it
    // holds the one winner.
    winners = winners.is_null() ? Json::array() : Json::array({winners});
    for (const std::string& player : {host, guest}) {
        // A guest who has not joined has no seat, so a waiting room lists just the host.
        if (Json entry = DescribePlayer(player); !entry.is_null())
            room["userInfoMap"][player] = std::move(entry);
    }
    return room;
}

Json Room::DescribePlayer(const std::string& player) const {
    return call.db.Row(R"(SELECT unionId, skin AS skinId, score, nickname, ? AS status, roomId, country,
                              seenAt AS updateTime, timeZone
                          FROM seats JOIN players USING (unionId) WHERE roomId = ? AND unionId = ?)",
                       {int64_t{status}, id, player});
}

void Room::Seat(const std::string& player) {
    call.db.Run("INSERT INTO seats (roomId, unionId, timeZone, seenAt) VALUES (?, ?, ?, ?)",
                {id, player, call.request.Text("timeZone"), call.today.Now()});
}

// The steps follow the order of the statuses, so one late request can take a room through several:
// opened 907 s after the start with both players heard lately, it goes from InGame to Settlement
// and on to End.
void Room::CatchUp() {
    const int64_t now = call.today.Now();
    if (status == Waiting && now - createdAt > kInvitationMillis) Cancel();
    if (status == InGame) EndIfSilent();
    if (status == InGame && now - startedAt >= kMatchMillis) SetStatus(Settlement);
    if (status == Settlement && now - startedAt >= kMatchMillis + kSettlementMillis) EndByScore();
}

// A player counts as heard when the seat's seenAt lies within the limit. With none heard there is
// no result, one heard wins, and with two the match goes on.
void Room::EndIfSilent() {
    const int64_t limit = int64_t{call.scenario.matches.value_or(MatchScenario()).silenceSeconds} * 1000;
    const Json heard = call.db.Run("SELECT unionId FROM seats WHERE roomId = ? AND seenAt >= ?",
                                   {id, call.today.Now() - limit});
    if (heard.empty()) EndWithoutResult();
    if (heard.size() == 1) EndWith(heard[0]["unionId"].get<std::string>());
}

void Room::EndByScore() {
    const Json seats =
        call.db.Run("SELECT unionId, score FROM seats WHERE roomId = ? ORDER BY score DESC", {id});
    // Begin has seated both players, so there are two rows. 30 to 20 gives the first row the win,
    // 0 to 0 has no result, and 30 to 30 is a draw that leaves `winner` NULL.
    if (seats[0]["score"] != seats[1]["score"]) return EndWith(seats[0]["unionId"].get<std::string>());
    if (seats[0]["score"] == 0) return EndWithoutResult();
    EndWith(std::nullopt);
}

void Room::EndWith(const std::optional<std::string>& winner) {
    if (winner) {
        call.db.Run("UPDATE rooms SET winner = ? WHERE roomId = ?", {*winner, id});
        matches::CountWin(call, *winner);
    }
    // From here IsRunning is false, so a later Report cannot name or count a second winner.
    SetStatus(End);
}

void Room::EndWithoutResult() {
    call.db.Run("UPDATE rooms SET rewardStatus = 1 WHERE roomId = ?", {id});
    SetStatus(End);
}

void Room::SetStatus(Status next) {
    status = next;
    call.db.Run("UPDATE rooms SET status = ? WHERE roomId = ?", {int64_t{status}, id});
}

}  // namespace tuppo::standins
