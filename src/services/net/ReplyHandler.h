#pragma once

#include <string>

#include "services/net/NetManager.h"

namespace tuppo {

/// Reads the game server's answer to one request and calls the callback that it is due to.
class ReplyHandler {
public:
    ReplyHandler(std::string url, const Json& requestParams, NetCallback callback, NetCallback errCallback);

    void operator()(const WebResponse& response) const;

private:
    /// False when the reply turned out to be unusable, or the callback threw.
    bool Deliver(const Json& reply) const;
    void Reject(const std::string& message) const;

    std::string url;
    std::string paramsText;
    NetCallback callback;
    NetCallback errCallback;
};

}  // namespace tuppo
