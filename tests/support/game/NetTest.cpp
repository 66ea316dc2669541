/*
 * Gives a started session a player and answers the game's requests with a reply that the test
 * fixes. The payload and code variants wrap their value as JSON and go through ReplyWith, whose
 * interceptor records what Intercepted returns.
 */
#include "support/game/NetTest.h"

#include "shell/player/UserDataController.h"
#include "standins/server/StandInServer.h"

namespace tuppo {

void NetTest::SetUp() {
    SessionTest::SetUp();
    BecomePlayer("U");
}

void NetTest::BecomePlayer(const std::string& unionId) {
    UserDataController::Instance().SetBaseUserInfo({.id = "12345678", .unionId = unionId, .nickname = "Ann"});
}

void NetTest::AwaitReplies() {
    screen.Frame();
    screen.Frame();
}

void NetTest::ReplyWith(standins::ServerReply reply) {
    // The interceptor holds its own share of the list, because this class's members are destroyed
    // before the session in the base class.
    Server().SetInterceptor([reply, seen = requests](const standins::ServerRequest& request, const auto&) {
        const std::scoped_lock lock(seen->mutex);
        seen->list.push_back(request);
        return reply;
    });
}

void NetTest::ReplyWithPayload(const Json& payload) {
    ReplyWith({.body = JsonText({{"c", 0}, {"d", payload}})});
}

void NetTest::ReplyWithCode(int code) {
    ReplyWith({.body = JsonText({{"c", code}})});
}

std::vector<standins::ServerRequest> NetTest::Intercepted() const {
    const std::scoped_lock lock(requests->mutex);
    return requests->list;
}

}  // namespace tuppo
