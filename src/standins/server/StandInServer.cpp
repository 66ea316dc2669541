/*
 * Answers the clients' requests on a loopback port. A request passes the interceptor, if one is
 * set, goes to the game API, the pictures or the promotion API, is logged with its outcome, and
 * may wait at the gate before its reply leaves. The parts share one identity for the keys and one
 * `url`, which is filled in after the port is bound and before the listener starts. The
 * interceptor and the log have a mutex each, and neither is held while a reply waits at the gate.
 */
#include "standins/server/StandInServer.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "standins/server/GameApi.h"
#include "standins/server/HttpListener.h"
#include "standins/server/Pictures.h"
#include "standins/server/PromotionApi.h"
#include "standins/server/ReplyGate.h"

namespace tuppo::standins {
namespace {

constexpr size_t kLoggedRequests = 10'000;
constexpr size_t kLoggedBodyBytes = 1024;

}  // namespace

struct StandInServer::Parts {
    explicit Parts(Options given)
        : options(std::move(given)),
          identity(options.dataDir / "server-keys.json"),
          game(options.dataDir / "server.db", options.scenario.server, identity.Keys(), url),
          promotions(options.scenario.server.promotion, identity, url) {}

    void Listen() {
        // A requested port is the only one tried, and failing to get it throws. With port 0 the
        // remembered port comes first, and if it is taken, Bind(0) asks for any free one.
        int port = listener.Bind(options.port != 0 ? options.port : identity.LastPort());
        if (port == 0 && options.port == 0) port = listener.Bind(0);
        if (port == 0)
            throw std::runtime_error(fmt::format("Cannot listen on loopback port {}", options.port));
        identity.RememberPort(port);
        // Written before Start, so that the request handlers and Url() can read it without a lock.
        url = fmt::format("http://127.0.0.1:{}", port);
        listener.Start([this](const ServerRequest& request) {
            ServerReply reply = Intercept(request);
            // Waiting here, after Intercept has returned, keeps the interceptor's mutex free, so
            // other requests go on while this reply is held.
            if (reply.held) gate.Wait();
            return reply;
        });
    }

    ServerReply Intercept(const ServerRequest& request) {
        std::unique_lock lock(interceptorMutex);
        // The lock lasts for the whole call, which makes interceptors take turns and makes
        // SetInterceptor wait for the running one. An interceptor must therefore not call
        // SetInterceptor itself. Without an interceptor the lock is dropped first, so requests can
        // be answered side by side.
        if (interceptor) return interceptor(request, [&] { return AnswerAndLog(request); });
        lock.unlock();
        return AnswerAndLog(request);
    }

    ServerReply AnswerAndLog(const ServerRequest& request) {
        Outcome outcome = Answer(request);
        if (outcome.code != 0) {
            Log::Debug("Stand-in server refused {}: {} ({})", request.path, outcome.reason, outcome.code);
        }
        const std::lock_guard lock(logMutex);
        if (log.size() == kLoggedRequests) log.pop_front();
        log.push_back({request.path, request.body.substr(0, kLoggedBodyBytes), outcome.code, outcome.reason});
        return std::move(outcome.reply);
    }

    // An empty outcome means that the API does not know the request. A POST then moves on from the
    // game to the promotions, other methods try only the pictures, and what is left gets a 404. A
    // standard exception becomes a 500 and is logged like other outcomes.
    Outcome Answer(const ServerRequest& request) {
        try {
            auto outcome = request.method == "POST" ? game.Answer(request) : pictures::Answer(request.path);
            if (!outcome && request.method == "POST") outcome = promotions.Answer(request);
            return outcome ? std::move(*outcome) : HttpFailure(404, "nothing is at this address");
        } catch (const std::exception& error) {
            Log::Error("Stand-in server failed on {}: {}", request.path, error.what());
            return HttpFailure(500, "the server failed");
        }
    }

    int Count(std::string_view pathEnd, bool accepted) {
        const std::lock_guard lock(logMutex);
        return static_cast<int>(std::ranges::count_if(log, [&](const LoggedRequest& request) {
            // Code 0 marks an accepted request, so failures such as 404 and 500 count as refused.
            // An empty `pathEnd` matches every path.
            return request.path.ends_with(pathEnd) && (request.code == 0) == accepted;
        }));
    }

    // Members are built in this order, so `options`, `url` and `identity` must stay above `game`
    // and `promotions`, whose constructors receive them.
    const Options options;
    std::string url;
    ServerIdentity identity;
    GameApi game;
    PromotionApi promotions;

    std::mutex interceptorMutex;
    Interceptor interceptor;
    ReplyGate gate;
    std::mutex logMutex;
    std::deque<LoggedRequest> log;

    // Last, so that its threads have ended before anything that they use goes.
    HttpListener listener;
};

StandInServer::StandInServer(Options options) {
    std::error_code ignored;  // the keys and the database each report a folder that they cannot use
    std::filesystem::create_directories(options.dataDir, ignored);
    parts = std::make_unique<Parts>(std::move(options));
    parts->Listen();
}

StandInServer::~StandInServer() {
    // `listener` is the first member to be destroyed, and its threads may still be waiting at the
    // gate. Opening the gate for good beforehand lets them end.
    parts->gate.Release(/*forGood=*/true);
}

const std::string& StandInServer::Url() const {
    return parts->url;
}

Json StandInServer::ClientSettings() const {
    const SharedKeys& keys = parts->identity.Keys();
    Json settings = {{"gameServerUrl", Url()},
                     {"appKey", keys.appKey},
                     {"appSecret", keys.appSecret},
                     {"activityHost", Url()},
                     {"activityAppId", keys.activityAppId},
                     {"activitySignKey", keys.activitySignKey},
                     {"activityAesKey", keys.activityAesKey},
                     {"aesIv", keys.aesIv}};
    if (parts->options.scenario.server.promotion) {
        const server_crypto::RsaPair pair = parts->identity.Rsa();
        settings["rsaPrivateKey"] = pair.privateKey;
        settings["rsaPublicKey"] = pair.publicKey;
    }
    return settings;
}

std::filesystem::path StandInServer::WriteClientSettings() const {
    std::filesystem::path file = parts->options.dataDir / "client-settings.json";
    if (!WriteFile(file, ClientSettings().dump(2) + "\n")) {
        throw std::runtime_error("Cannot write " + file.string());
    }
    return file;
}

void StandInServer::SetInterceptor(Interceptor interceptor) {
    const std::lock_guard lock(parts->interceptorMutex);
    parts->interceptor = std::move(interceptor);
}

int StandInServer::HeldReplyCount() const {
    return parts->gate.Waiting();
}

void StandInServer::ReleaseHeldReplies() {
    parts->gate.Release();
}

std::vector<LoggedRequest> StandInServer::RequestLog() const {
    const std::lock_guard lock(parts->logMutex);
    return {parts->log.begin(), parts->log.end()};
}

int StandInServer::AcceptedCount(std::string_view pathEnd) const {
    return parts->Count(pathEnd, true);
}

int StandInServer::RefusedCount(std::string_view pathEnd) const {
    return parts->Count(pathEnd, false);
}

}  // namespace tuppo::standins
