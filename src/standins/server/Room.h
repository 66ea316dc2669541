#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "standins/server/Call.h"

namespace tuppo::standins {

/// One friend match in the database, and the rules by which it ends. No timer runs: a room catches up
/// with the clock whenever a request opens it.
class Room {
public:
    enum Status { Waiting = 1, InGame = 2, Settlement = 3, End = 4, Invalid = 5 };

    /// Refuses the request when there is no such room.
    Room(const Call& call, std::string id);
    /// Opens a waiting room with the host seated.
    static Room Create(const Call& call, const std::string& host, const std::string& guest);

    Status GetStatus() const { return status; }
    const std::string& Host() const { return host; }
    const std::string& Guest() const { return guest; }
    bool IsRunning() const { return status == InGame || status == Settlement; }

    /// Seats the guest and starts the match.
    void Begin();
    void Cancel() { SetStatus(Invalid); }
    /// Takes a player's progress; it changes nothing unless the match is running.
    void Report(const std::string& player, int64_t score, int64_t mapsCleared, bool givesUp);

    Json Describe() const;
    /// The entry of a seated player, whose skin counts from 0.
    Json DescribePlayer(const std::string& player) const;

private:
    void Seat(const std::string& player);
    void CatchUp();
    void EndIfSilent();
    void EndByScore();
    void EndWith(const std::optional<std::string>& winner);
    void EndWithoutResult();
    void SetStatus(Status next);

    const Call& call;
    std::string id;
    std::string host;
    std::string guest;
    Status status = Waiting;
    int64_t createdAt = 0;
    int64_t startedAt = 0;
};

}  // namespace tuppo::standins
