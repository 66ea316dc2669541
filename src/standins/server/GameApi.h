#pragma once

#include <filesystem>
#include <mutex>
#include <optional>

#include "standins/server/Call.h"
#include "standins/server/Exchange.h"
#include "standins/server/ServerIdentity.h"

namespace tuppo::standins {

/// The game server: finds a request's operation, checks its proof and wraps the reply. Safe on any thread.
class GameApi {
public:
    /// Keeps its state in `databaseFile`, or in memory when that cannot be used. The references outlive it.
    GameApi(const std::filesystem::path& databaseFile, const ServerScenario& scenario, const SharedKeys& keys,
            const std::string& origin);

    /// Nothing when the path is none of the game server's.
    std::optional<Outcome> Answer(const ServerRequest& request);

private:
    Json Run(Json (*operation)(const Call&), const RequestFields& request);

    const ServerScenario& scenario;
    const SharedKeys& keys;
    const std::string& origin;

    std::mutex mutex;
    Database db;
    Random random;
    int samplesDate = 0;
};

}  // namespace tuppo::standins
