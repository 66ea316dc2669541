#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/net/NetManager.h"
#include "standins/server/Exchange.h"
#include "support/game/GameTest.h"

namespace tuppo {

/// For tests of what goes to and comes from the game server. The player's `unionId` is "U".
class NetTest : public SessionTest {
protected:
    /// Every call of the two callbacks.
    struct Heard {
        std::vector<std::string> payloads;
        std::vector<std::string> errors;
    };

    void SetUp() override;
    static void BecomePlayer(const std::string& unionId);

    /// Calls `operation(arguments..., done, failed)` and runs the frames that its reply needs.
    template <class Operation, class... Arguments>
    Heard Call(Operation operation, Arguments&&... arguments) {
        const auto heard = std::make_shared<Heard>();
        operation(
            std::forward<Arguments>(arguments)...,
            [heard](const std::string& payload) { heard->payloads.push_back(payload); },
            [heard](const std::string& text) { heard->errors.push_back(text); });
        AwaitReplies();
        return *heard;
    }

    /// Calls `holder.LoadConfigData` and gives each result that it reported.
    template <class Holder>
    std::vector<bool> Load(Holder& holder) {
        const auto results = std::make_shared<std::vector<bool>>();
        holder.LoadConfigData([results](bool ok) { results->push_back(ok); });
        AwaitReplies();
        return *results;
    }

    void AwaitReplies();
    /// From now on this is the answer to every request, and the stand-in server sees none.
    void ReplyWith(standins::ServerReply reply);
    void ReplyWithPayload(const Json& payload);
    void ReplyWithCode(int code);
    /// The requests that got such an answer.
    std::vector<standins::ServerRequest> Intercepted() const;

private:
    struct Requests {
        std::mutex mutex;
        std::vector<standins::ServerRequest> list;
    };
    const std::shared_ptr<Requests> requests = std::make_shared<Requests>();
};

}  // namespace tuppo
