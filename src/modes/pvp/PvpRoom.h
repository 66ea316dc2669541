#pragma once

#include <string>

#include "services/net/ReplyRecords.h"

// Reading what the game server says about a friend match's room.
namespace tuppo {

inline constexpr int kRoomUnknown = 5001;
inline constexpr int kRoomNoSuchPlayer = 5002;
inline constexpr int kRoomBegun = 5003;
inline constexpr int kRoomClosed = 5007;
inline constexpr int kRoomNoInvitesLeft = 5009;
inline constexpr int kRoomSelfInvite = 5010;

/// Throws JsonError for a room without an id, which would otherwise be played as a robot match.
RoomInfoResponse ReadOpenedRoom(const std::string& reply);

/// The first player of the room who is not the local one; null when there is none.
const RoomUserInfo* FindOpponent(const RoomInfoResponse& room);

}  // namespace tuppo
