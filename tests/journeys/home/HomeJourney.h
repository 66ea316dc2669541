#pragma once

#include <map>

#include "standins/device/EventFile.h"
#include "support/game/GameTest.h"

namespace tuppo {

/// A journey through the start-up or the home screen, with a server that can be told what to answer.
class HomeJourney : public GameTest {
protected:
    /// From now on this is the reply to requests whose path ends so.
    void Reply(const std::string& pathEnd, standins::ServerReply reply) {
        replies[pathEnd] = std::move(reply);
        Intercept();
    }
    void Serve(const std::string& pathEnd, const Json& payload) {
        Reply(pathEnd, {.body = JsonText({{"c", 0}, {"d", payload}})});
    }
    void Fail(const std::string& pathEnd) {
        AllowError(pathEnd);
        Reply(pathEnd, {.status = 500});
    }
    void AnswerNormally(const std::string& pathEnd) {
        replies.erase(pathEnd);
        Intercept();
    }

    /// Builds the home scene anew, as the next start would.
    void ReopenHome() {
        Scenes::Load("HomeScene");
        Wait(1);
    }

    static std::vector<std::string> OpenedLinks() {
        std::vector<std::string> links;
        for (const Json& entry : standins::EventFile("browser").Read()) links.push_back(entry.at("url"));
        return links;
    }

private:
    void Intercept() {
        StartSession();
        Server().SetInterceptor(
            [replies = replies](const standins::ServerRequest& request, const auto& answer) {
                for (const auto& [pathEnd, reply] : replies) {
                    if (request.path.ends_with(pathEnd)) return reply;
                }
                return answer();
            });
    }

    std::map<std::string, standins::ServerReply> replies;
};

}  // namespace tuppo
