#pragma once

#include <stdexcept>
#include <string>

namespace tuppo::standins {

/// Why the server turns a request down; the number travels as the reply's code.
enum class RefusalCode {
    Malformed = 4000,
    BadSignature = 4001,
    UnknownApp = 4002,
    NotRunning = 4003,
    BadToken = 4004,
    RoomUnknown = 5001,
    PlayerUnknown = 5002,
    RoomBegun = 5003,
    NotInRoom = 5004,
    PlayerBusy = 5005,
    RoomClosed = 5007,
    NoInvitesLeft = 5009,
    SelfInvite = 5010,
    NoTicket = 100001,
    DailyLimit = 100002,
};

/// Thrown to turn a request down; nothing that the request changed is kept.
struct Refusal : std::runtime_error {
    Refusal(RefusalCode code, const std::string& reason) : std::runtime_error(reason), code(code) {}

    RefusalCode code;
};

inline void RefuseUnless(bool condition, RefusalCode code, const char* reason) {
    if (!condition) throw Refusal(code, reason);
}

}  // namespace tuppo::standins
