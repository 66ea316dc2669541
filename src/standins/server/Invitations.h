#pragma once

#include "standins/server/Call.h"

/// The messages by which two friends meet in a room and play.
namespace tuppo::standins::invitations {

Json Invite(const Call& call);
/// The host of the oldest invitation that waits for the player, or null.
Json PollNotice(const Call& call);
Json Accept(const Call& call);
/// Closes a waiting room, for its guest or its host.
Json Refuse(const Call& call);
Json PollRoom(const Call& call);
Json UploadScore(const Call& call);

}  // namespace tuppo::standins::invitations
