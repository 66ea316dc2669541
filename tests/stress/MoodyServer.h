#pragma once

#include <atomic>
#include <map>

#include "standins/server/StandInServer.h"
#include "stress/Chance.h"

namespace tuppo {

enum class Mood { Healthy, Slow, Failing, Garbling };

/// Makes the stand-in server hold back, fail or garble a share of its replies, for as long as it lives.
class MoodyServer {
public:
    MoodyServer(standins::StandInServer& server, int seed);
    ~MoodyServer();

    /// A promotion's reply with faults in its envelope or, mostly, under its cipher.
    static std::string MutatePromotion(const std::string& body, Chance& chance);

    void Release() { server.ReleaseHeldReplies(); }

    std::atomic<Mood> mood = Mood::Healthy;

private:
    standins::ServerReply Serve(const standins::ServerRequest& request,
                                const std::function<standins::ServerReply()>& answer);

    standins::StandInServer& server;
    const int seed;
    /// One for each path, so that a reply's fate does not depend on which thread came first.
    std::map<std::string, Chance> chances;
};

}  // namespace tuppo
