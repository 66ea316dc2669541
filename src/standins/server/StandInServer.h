#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "standins/Scenario.h"
#include "standins/server/Exchange.h"

namespace tuppo::standins {

/// A request that the server has judged.
struct LoggedRequest {
    std::string path;
    std::string body;
    /// 0 when the request was accepted, else the code of the refusal or the HTTP error status.
    int code = 0;
    std::string reason;
};

/// The game server, the activity server and their pictures on one loopback port, answering on its own
/// threads from construction to destruction. Every method is safe on any thread.
class StandInServer {
public:
    struct Options {
        /// Made when missing. When it cannot be written, keys and state last for this run only.
        std::filesystem::path dataDir;
        Scenario scenario;
        /// 0 takes the port of the folder's last run if it is free, and else any free one. Pictures then
        /// keep their addresses, by which the client remembers them.
        int port = 0;
    };

    /// Stands between the clients and the server, for tests. `answer` lets the server handle the request;
    /// without that call it changes nothing and is not logged. Interceptors run one at a time on the
    /// server's threads and must not block: to be slow, set `held` in the reply.
    using Interceptor =
        std::function<ServerReply(const ServerRequest&, const std::function<ServerReply()>& answer)>;

    /// Throws std::runtime_error when the port cannot be had.
    explicit StandInServer(Options options);
    /// Returns at once, whatever connections are open or replies held.
    ~StandInServer();

    /// "http://127.0.0.1:PORT".
    const std::string& Url() const;
    /// The addresses and keys that a game needs, under the names of the settings file. The RSA pair is
    /// there only when the scenario has a promotion; making it slows the first such call for a folder.
    Json ClientSettings() const;
    /// Writes them to the owner-only "client-settings.json" in the data folder and returns its path.
    /// Throws std::runtime_error when it cannot.
    std::filesystem::path WriteClientSettings() const;

    /// Replaces the interceptor, or removes it; on return the old one is no longer running.
    void SetInterceptor(Interceptor interceptor);
    int HeldReplyCount() const;
    void ReleaseHeldReplies();

    /// The latest 10,000 requests, oldest first.
    std::vector<LoggedRequest> RequestLog() const;
    /// How many requests whose path ends with `pathEnd` were accepted, or refused, in that log.
    int AcceptedCount(std::string_view pathEnd = "") const;
    int RefusedCount(std::string_view pathEnd = "") const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace tuppo::standins
