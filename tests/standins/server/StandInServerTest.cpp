#include <future>

#include "engine/base/Files.h"
#include "standins/server/ServerTest.h"

namespace tuppo::standins {
namespace {

namespace fs = std::filesystem;

const std::string kLogin = "/data/v1.7/login";
const std::string kCounts = "/data/v1.7/findData";
const std::string kTickets = "/user/prop/v1.7/query";

class StandInServerTest : public ServerTest {
protected:
    void ClaimTickets() {
        Ask("/user/prop/v1.7/record",
            Signed({{"unionId", kAnn}, {"propId", "1001"}, {"count", 3}, {"actionCode", "free"}}));
    }
    int Tickets() { return Ask(kTickets, {{"unionId", kAnn}, {"propId", "1001"}})["count"]; }

    std::future<ServerReply> SendAndWaitUntilHeld() {
        auto reply = std::async(std::launch::async, [this] { return Send(kCounts, ""); });
        while (server->HeldReplyCount() == 0) std::this_thread::yield();
        return reply;
    }
};

// The signatures are sha256sum's, of "UAnn100" and of "U" + key + secret + "1.0.00us100".
TEST_F(StandInServerTest, AcceptsSignaturesComputedElsewhereAndNoOthers) {
    WriteFile(folder / "server-keys.json",
              Json({{"appKey", std::string(32, 'a')}, {"appSecret", std::string(32, 'b')}}).dump());
    Start();
    Json login = {{"nickname", "Ann"},
                  {"unionId", "U"},
                  {"requestTime", 100},
                  {"sign", "b41f436e0b2b4e7740913544b2d469c7bc90b0c5da3eaf27f67271626fc4fd0e"}};
    Json envelope = {{"appKey", std::string(32, 'a')},
                     {"appVersion", "1.0.0"},
                     {"regionCode", "us"},
                     {"mapVersion", 0},
                     {"timestamp", 100},
                     {"unionId", "U"},
                     {"sign", "9c0e2c0bc00af37b76d653fcafe293c226eef7c20048b7c689ef336d14a5fa34"}};
    EXPECT_EQ(Post(kLogin, login), Json({{"c", 0}, {"d", nullptr}, {"t", kStartMillis}}));
    EXPECT_EQ(Code("/v2/activity/list", envelope), 0);

    login["nickname"] = "Eve";
    EXPECT_EQ(Code(kLogin, login), 4001);
    envelope.erase("sign");
    EXPECT_EQ(Code("/v2/activity/list", Signed(envelope)), 4001);
    envelope["appSecret"] = "guess";
    EXPECT_EQ(Code("/v2/activity/list", Signed(envelope, "guess")), 4001);
    envelope["appKey"] = "other";
    EXPECT_EQ(Code("/v2/activity/rank", envelope), 4002);
}

TEST_F(StandInServerTest, EverySignedOperationChecksItsSignature) {
    Json forged = Envelope(kAnn);
    forged["sign"] = std::string(64, '0');
    for (const char* path :
         {"/data/v1.7/login", "/data/v1.7/addUserData", "/activity/v1.7/upload", "/activity/v1.7/addSkin",
          "/activity/v1.7/recordScore", "/activity/common/v1.7/blindBox", "/activity/common/v1.7/oneYear",
          "/user/prop/v1.7/record", "/pvpInvite/v1.7/room/invite", "/pvpInvite/v1.7/notice/accept",
          "/pvpInvite/v1.7/notice/refuse", "/pvpInvite/v1.7/heart/uploadScore", "/v2/app/config/list",
          "/v2/activity/list", "/v2/mission/third/start", "/v2/mission/third/complete"}) {
        EXPECT_EQ(Code(path, forged), 4001) << path;
    }
}

TEST_F(StandInServerTest, RefusesMalformedRequestsWithACodeAndGoesOn) {
    const std::string bodies[] = {"",
                                  "not json",
                                  "[1]",
                                  std::string(30'000, '['),
                                  R"({"unionId": 7, "skinId": 1})",
                                  R"({"unionId": "", "skinId": 1})",
                                  R"({"unionId": "U", "skinId": "1"})",
                                  R"({"unionId": "U", "skinId": 42})",
                                  R"({"unionId": "U", "skinId": 0})",
                                  R"({"unionId": "U", "skinId": 18446744073709551615})"};
    for (const std::string& body : bodies) {
        EXPECT_EQ(ParseJson(Send("/data/v1.7/updateUserSkin", body).body)["c"], 4000) << body.substr(0, 60);
    }
    EXPECT_EQ(Send("/data/v1.7/nothing", "").status, 404);
    EXPECT_EQ(Send(kCounts, std::string(100'000, ' ')).status, 413);
    EXPECT_EQ(Ask("/data/v1.7/findMe"), "US");
    EXPECT_EQ(server->RefusedCount("/updateUserSkin"), std::ssize(bodies));
    EXPECT_EQ(server->AcceptedCount(), 1);
}

TEST_F(StandInServerTest, KeepsItsKeysAddressAndStateAcrossARestartInPrivate) {
    ClaimTickets();
    const Json settings = server->ClientSettings();
    Start();
    EXPECT_EQ(server->ClientSettings(), settings);
    EXPECT_EQ(Tickets(), 3);

    const fs::path written = server->WriteClientSettings();
    EXPECT_EQ(ParseJson(*ReadFile(written)), settings);
    for (const fs::path& file : {written, folder / "server-keys.json"}) {
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_NE(StandInServer({.dataDir = folder / "other"}).ClientSettings()["appSecret"],
              settings["appSecret"]);
}

TEST_F(StandInServerTest, ATakenPortIsAnErrorOnlyWhenItWasAskedFor) {
    const int port = std::stoi(server->Url().substr(server->Url().rfind(':') + 1));
    EXPECT_THROW(StandInServer({.dataDir = folder / "other", .port = port}), std::runtime_error);
    EXPECT_NE(StandInServer({.dataDir = folder}).Url(), server->Url());
}

TEST_F(StandInServerTest, ServesFromMemoryWhenItsFolderIsUnusable) {
    server.reset();
    fs::remove_all(folder);
    WriteFile(folder, "a file where the folder should be");
    Start();
    ClaimTickets();
    EXPECT_EQ(Tickets(), 3);
    EXPECT_EQ(Code("/v2/activity/list", Envelope(kAnn)), 0);
    EXPECT_THROW(server->WriteClientSettings(), std::runtime_error);
}

TEST_F(StandInServerTest, AnInterceptorReplacesOrHoldsReplies) {
    server->SetInterceptor([](const ServerRequest& request, const auto& answer) {
        if (request.path == kLogin) return ServerReply{.status = 503};
        ServerReply reply = answer();
        reply.held = true;
        return reply;
    });
    EXPECT_EQ(Send(kLogin, "").status, 503);
    EXPECT_TRUE(server->RequestLog().empty());

    auto released = SendAndWaitUntilHeld();
    EXPECT_EQ(released.wait_for(std::chrono::milliseconds(20)), std::future_status::timeout);
    server->ReleaseHeldReplies();
    EXPECT_EQ(ParseJson(released.get().body)["c"], 0);

    // Neither this held reply nor its open connection may keep the server from stopping.
    auto abandoned = SendAndWaitUntilHeld();
    server.reset();
}

}  // namespace
}  // namespace tuppo::standins
