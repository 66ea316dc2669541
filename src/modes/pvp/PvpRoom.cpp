/*
 * Reads a room from the server's reply, refusing one without an id, and picks the opponent by
 * comparing each player's id with the local one.
 */
#include "modes/pvp/PvpRoom.h"

#include "services/net/NetRequest.h"

namespace tuppo {

RoomInfoResponse ReadOpenedRoom(const std::string& reply) {
    auto room = ReadJson<RoomInfoResponse>(reply);
    if (room.roomId.empty()) throw JsonError("the room has no id");
    return room;
}

const RoomUserInfo* FindOpponent(const RoomInfoResponse& room) {
    for (const auto& [unionId, user] : room.userInfoMap) {
        if (unionId != NetRequest::unionId()) return &user;
    }
    return nullptr;
}

}  // namespace tuppo
