#pragma once

#include <string>

namespace tuppo::standins {

/// One HTTP request to the stand-in server.
struct ServerRequest {
    std::string method;
    std::string path;
    std::string body;
};

/// The stand-in server's answer to one request.
struct ServerReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    /// Keeps the reply back until StandInServer::ReleaseHeldReplies.
    bool held = false;
};

/// A reply and the server's verdict behind it.
struct Outcome {
    ServerReply reply;
    /// 0 when the request was accepted, else the code of the refusal or the HTTP error status.
    int code = 0;
    std::string reason;
};

inline Outcome HttpFailure(int status, const std::string& reason) {
    return {{.status = status, .body = reason, .contentType = "text/plain"}, status, reason};
}

}  // namespace tuppo::standins
