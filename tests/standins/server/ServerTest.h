#pragma once

#include <memory>
#include <optional>
#include <string>

#include "standins/server/StandInServer.h"
#include "support/BaseTest.h"

namespace httplib {
class Client;
}

namespace tuppo::standins {

/// A stand-in server and a small client that talks to it over loopback.
class ServerTest : public BaseTest {
protected:
    static constexpr int64_t kDaySeconds = 24 * 60 * 60;
    inline static const std::string kAnn = "a1b2c3d4e5f6";
    inline static const std::string kBen = "b9c8d7e6f5a4";
    inline static const std::string kCat = "c0ffee001122";

    ServerTest();
    ~ServerTest() override;

    /// Starts the server with `scenario`, ending the one that runs.
    void Start();
    static void Pass(int64_t seconds);

    /// Status 0 when no reply came.
    ServerReply Send(const std::string& path, const std::string& body);
    ServerReply Get(const std::string& url);
    /// The whole reply, or its code, or the payload of a request that has to be accepted.
    Json Post(const std::string& path, const Json& body);
    int Code(const std::string& path, const Json& body) { return Post(path, body).at("c"); }
    Json Ask(const std::string& path, const Json& body = Json::object());

    static Json Signed(Json fields, const std::string& secret = "");
    Json Envelope(const std::string& player, const Json& form = nullptr, const std::string& token = "") const;
    void Login(const std::string& player, const std::string& nickname);
    /// One member of each row.
    static Json Column(const Json& rows, const char* key);

    /// `default` without its sample players.
    Scenario scenario;
    std::optional<StandInServer> server;

private:
    std::unique_ptr<httplib::Client> client;
};

}  // namespace tuppo::standins
