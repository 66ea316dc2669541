#pragma once

#include "engine/scene/Node.h"

namespace tuppo {

/// The root of the home scene, which lasts for the rest of the run. It logs the player in, builds the home
/// panel and the popup layer, and listens for a friend's invitation to a match.
class Home : public Component {
public:
    static inline Handle<Home> instance;

    /// Starts a daily game.
    static void InitGamePanel();

private:
    void OnCreate() override;
    void WatchForInvitations();
    void SetCheckNotice(bool value);
    void PollNotice();
    /// Seconds since the last poll. They also pass while polling is off.
    double fTime() const;

    bool checkNotice = true;
    double lastPollTime = 0;
    TaskHandle nextPoll;
};

}  // namespace tuppo
