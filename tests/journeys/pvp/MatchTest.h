#pragma once

#include <map>
#include <mutex>

#include "support/game/GameTest.h"

namespace tuppo {

/// A journey through the match screens, with a server whose single operations can be scripted.
class MatchTest : public GameTest {
protected:
    ~MatchTest() override;

    /// Starts the game and opens the match screen.
    void OpenMatchScreen();
    /// With no ticket in hand, takes the three free ones.
    void ClaimFreeTickets();
    /// Waits for the game screen, and then for the end of its count-down.
    void AwaitMatch();
    void GiveUp();
    /// Waits for that result popup, and closes the interstitial that follows its bars.
    void AwaitResult(const std::string& popup, double seconds = 10);

    // Each changes what requests whose path ends with `pathEnd` get. The server does not see an answered or
    // refused one; it handles a held one, whose reply waits for Release.
    void Answer(const std::string& pathEnd, const Json& payload);
    void Refuse(const std::string& pathEnd, int code);
    void Hold(const std::string& pathEnd);
    void Release(const std::string& pathEnd);
    void Restore(const std::string& pathEnd);
    /// The bodies of such requests, since the match screen opened or the first script was set.
    std::vector<Json> Sent(std::string_view pathEnd);

    static bool IsOpen(const std::string& panel) { return FindVisible(panel + "(Clone)"); }
    static std::string SpriteOf(std::string_view name);
    static std::string PlayerId();

private:
    struct Script {
        std::optional<Json> reply;
        bool held = false;
    };

    void Change(const std::string& pathEnd, const std::function<void(Script&)>& change);
    void Intercept();
    standins::ServerReply Serve(const standins::ServerRequest& request,
                                const std::function<standins::ServerReply()>& answer);

    std::mutex mutex;
    std::map<std::string, Script> scripts;
    std::vector<standins::ServerRequest> requests;
};

}  // namespace tuppo
