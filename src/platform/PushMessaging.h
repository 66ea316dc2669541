#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Service.h"

namespace tuppo {

using PushData = std::map<std::string, std::string>;

/// Messages that a server sends to this device.
class PushMessaging : public Service<PushMessaging> {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushData& data)>;

    /// Registers the device. The handlers are kept for the rest of the run and called on another thread,
    /// so they must hold on to nothing that a scene owns.
    virtual void Listen(TokenHandler onToken, MessageHandler onMessage) = 0;
};

}  // namespace tuppo
