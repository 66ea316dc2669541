/*
 * Leads two players from an invitation to a result. Invite creates a room for a host and a guest,
 * the guest finds it through PollNotice, and Accept begins the match or Refuse cancels it. After
 * that both sides follow the room with PollRoom and report with UploadScore. Nothing is kept in
 * memory between calls: every step loads its Room from the database again, and a broken rule ends
 * the call with a refusal.
 */
#include "standins/server/Invitations.h"

#include <vector>

#include "standins/server/Matches.h"
#include "standins/server/Players.h"
#include "standins/server/Room.h"

namespace tuppo::standins::invitations {
namespace {

constexpr int kShortIdLength = 8;
constexpr int kMatchesHostedPerDay = 5;

/// The rooms of a player that were still open when last seen, oldest first.
std::vector<Room> OpenRooms(const Call& call, const std::string& player) {
    // The query relies on the order of Room's states: End and whatever follows it count as closed.
    // Callers still ask each Room for its state, and must tell the player's own rooms from those
    // where the player is the guest.
    std::vector<Room> rooms;
    for (const Json& row :
         call.db.Run("SELECT roomId FROM rooms WHERE status < ? AND ? IN (host, guest) ORDER BY rowid",
                     {int64_t{Room::End}, player})) {
        rooms.emplace_back(call, row["roomId"].get<std::string>());
    }
    return rooms;
}

// Only a running match makes a player busy. An invitation that still waits does not.
void RequireFree(const Call& call, const std::string& player) {
    for (const Room& room : OpenRooms(call, player)) {
        RefuseUnless(!room.IsRunning(), RefusalCode::PlayerBusy, "a player is in another match");
    }
}

// A client follows one invitation at a time, so nobody would come to the ones it has left behind.
void WithdrawInvitations(const Call& call, const std::string& host) {
    for (Room& room : OpenRooms(call, host)) {
        if (room.GetStatus() == Room::Waiting && room.Host() == host) room.Cancel();
    }
}

// A friend is named by the first 8 characters of the id, in either case and with spaces around
// them ignored: " ABCD1234 " finds abcd1234xyz, while "abcd" does not. Sorting by unionId = host
// puts the host last, so the self-invitation is refused only when no other player shares those
// characters.
std::string FindFriend(const Call& call, const std::string& host) {
    const Json found = call.db.Row(R"(SELECT unionId FROM players
                                      WHERE NOT isSample AND LOWER(SUBSTR(unionId, 1, ?)) = LOWER(TRIM(?))
                                      ORDER BY unionId = ? LIMIT 1)",
                                   {kShortIdLength, call.request.Text("beInviteUnionIdSub"), host});
    RefuseUnless(!found.is_null(), RefusalCode::PlayerUnknown, "no player has that id");
    RefuseUnless(found["unionId"] != host, RefusalCode::SelfInvite, "that is the player's own id");
    return found["unionId"].get<std::string>();
}

Room RoomOfMember(const Call& call) {
    Room room(call, call.request.Text("roomId"));
    const std::string player = call.request.PlayerId();
    RefuseUnless(player == room.Host() || player == room.Guest(), RefusalCode::NotInRoom,
                 "the player is not in the room");
    return room;
}

// A running room is not waiting either, so it is tested first; otherwise the client would be told
// that the room is closed and not that the match has begun.
Room WaitingRoomOfMember(const Call& call) {
    Room room = RoomOfMember(call);
    RefuseUnless(!room.IsRunning(), RefusalCode::RoomBegun, "the match has begun");
    RefuseUnless(room.GetStatus() == Room::Waiting, RefusalCode::RoomClosed, "the room is closed");
    return room;
}

}  // namespace

Json Invite(const Call& call) {
    matches::RequirePlayable(call);
    const std::string host = players::Enrol(call);
    const std::string guest = FindFriend(call, host);
    // Counts the host's rooms whose startDay is today, whatever became of them. With 4 the
    // invitation passes, with 5 it is refused.
    const int64_t hosted = call.db.Number("SELECT COUNT(*) FROM rooms WHERE host = ? AND startDay = ?",
                                          {host, call.today.Date()});
    RefuseUnless(hosted < kMatchesHostedPerDay, RefusalCode::NoInvitesLeft, "no invitation is left today");
    RequireFree(call, host);
    RequireFree(call, guest);
    // Older invitations go only after every check has passed, so a refused attempt leaves them
    // standing.
    WithdrawInvitations(call, host);
    return Room::Create(call, host, guest).Describe();
}

Json PollNotice(const Call& call) {
    const std::string player = call.request.PlayerId();
    for (const Room& room : OpenRooms(call, player)) {
        if (room.GetStatus() == Room::Waiting && room.Guest() == player)
            return room.DescribePlayer(room.Host());
    }
    return nullptr;
}

Json Accept(const Call& call) {
    Room room = WaitingRoomOfMember(call);
    RefuseUnless(call.request.PlayerId() == room.Guest(), RefusalCode::NotInRoom,
                 "only the guest can accept");
    // The guest may have entered another match since the invitation was sent.
    RequireFree(call, room.Guest());
    room.Begin();
    // Anyone who accepted one of the guest's own invitations now would pull the guest into a
    // second match. Accept checks only the accepting side, so it depends on this withdrawal and
    // the one in Invite.
    WithdrawInvitations(call, room.Guest());
    return room.Describe();
}

Json Refuse(const Call& call) {
    WaitingRoomOfMember(call).Cancel();
    return nullptr;
}

Json PollRoom(const Call& call) {
    return Room(call, call.request.Text("roomId")).Describe();
}

Json UploadScore(const Call& call) {
    const RequestFields& request = call.request;
    // Unlike Accept and Refuse, this takes a room in any state, and leaves it to Report what a
    // score means there.
    Room room = RoomOfMember(call);
    room.Report(request.PlayerId(), request.Integer("score", -RequestFields::kLargest),
                request.Integer("mapCount"), request.Flag("giveUp"));
    return room.Describe();
}

}  // namespace tuppo::standins::invitations
