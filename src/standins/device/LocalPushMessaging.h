#pragma once

#include <vector>

#include "platform/PushMessaging.h"

namespace tuppo::standins {

/// A push service whose messages come from whoever calls Deliver. Main thread.
class LocalPushMessaging : public PushMessaging {
public:
    void Listen(TokenHandler onToken, MessageHandler onMessage) override;

    /// Hands the message to the listener on another thread. It waits for one, as it would in a phone's tray.
    void Deliver(PushData data);

private:
    MessageHandler listener;
    std::vector<PushData> waiting;
};

}  // namespace tuppo::standins
