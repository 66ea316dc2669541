/*
 * Checks how requests are signed and wrapped, how replies are sorted into success and error, and
 * what gets logged. A test queues a reply, sends a request through NetManager and looks at the
 * body that went out or at the callbacks. A success hands over the payload as text. A readable
 * reply that cannot be used reaches the error callback whole, whereas a broken one gives a message
 * instead.
 */
#include "services/net/NetManager.h"

#include "engine/base/AppInfo.h"
#include "engine/store/Prefs.h"
#include "platform/Settings.h"
#include "shell/GameHelper.h"
#include "standins/server/StandInServer.h"
#include "support/game/NetTest.h"
#include "support/game/Shell.h"

namespace tuppo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class NetManagerTest : public NetTest {
protected:
    // Set in the constructor because Google Test runs it before SetUp; the envelope's region us
    // follows from this language.
    NetManagerTest() { options.language = "en-US"; }

    Heard Ask() { return Call(NetManager::DoRequest, "/ask", nullptr); }

    std::string LastBody() {
        AwaitReplies();
        return Intercepted().back().body;
    }

    // An outside tool makes the expected value, so the client's hash is not checked against
    // itself. printf adds no line break, which would change the hash, and the text must not
    // contain a single quote.
    static std::string Sha256Sum(const std::string& text) {
        return RunShell("printf %s '" + text + "' | sha256sum").substr(0, 64);
    }
};

TEST_F(NetManagerTest, SignsADictionaryWithItsRequestTime) {
    ReplyWithCode(0);
    Json fresh = {{"unionId", "U"}, {"nickname", "Ann"}};
    NetManager::Request("/a", fresh, true, {}, {});
    EXPECT_EQ(LastBody(), R"({"unionId":"U","nickname":"Ann","requestTime":1741773600,"sign":")" +
                              Sha256Sum("UAnn1741773600") + "\"}");

    Json timed = {{"requestTime", 5}, {"d", "ü"}, {"c", nullptr},  {"b", -3},
                  {"a", true},        {"Z", "z"}, {"unionId", "U"}};
    NetManager::Request("/a", timed, true, {}, {});
    // unionId leads and the other values follow in byte order of their keys, so Z comes before a.
    // The null adds nothing, and a requestTime that is already there is kept.
    EXPECT_EQ(ParseJson(LastBody())["sign"], Sha256Sum("Uztrue-3ü5"));

    Json plain = {{"a", 1}};
    NetManager::Request("/a", plain, false, {}, {});
    EXPECT_EQ(LastBody(), R"({"a":1})");
    Json none;
    NetManager::Request("/a", none, true, {}, {});
    EXPECT_EQ(LastBody(), "");
}

TEST_F(NetManagerTest, WrapsDataInTheEnvelopeAndSignsItWithTheSecret) {
    Settings::Current().appKey = "key";
    Settings::Current().appSecret = "hush-hush";
    Prefs::SetInt("localMapVersion", 61);
    ReplyWithCode(0);
    const std::string version = AppInfo::Version();
    const std::string opening = R"({"appKey":"key","appVersion":")" + version +
                                R"(","regionCode":"us","mapVersion":61,"timestamp":1741773600,"unionId":"U")";

    Json data = {{"requestToken", "try-1"}, {"useSeconds", 90}, {"success", true}};
    NetManager::RequestV2("/v2/a", data, true, {}, {});
    // The order is unionId, then appKey, appSecret, appVersion, formData, mapVersion, regionCode,
    // requestToken and timestamp. appSecret goes into the hash but not into the body.
    const std::string sign =
        Sha256Sum("Ukeyhush-hush" + version + R"({"useSeconds":90,"success":true}61ustry-11741773600)");
    EXPECT_EQ(LastBody(),
              opening +
                  R"(,"requestToken":"try-1","formData":"{\"useSeconds\":90,\"success\":true}","sign":")" +
                  sign + "\"}");
    // The token moves to the envelope and is taken out of the caller's own object.
    EXPECT_FALSE(data.contains("requestToken"));

    // With the token gone nothing is left, so there is no formData.
    Json onlyToken = {{"requestToken", "try-1"}};
    NetManager::RequestV2("/v2/a", onlyToken, false, {}, {});
    EXPECT_EQ(LastBody(), opening + R"(,"requestToken":"try-1"})");
    Json none;
    NetManager::RequestV2("/v2/a", none, false, {}, {});
    EXPECT_EQ(LastBody(), opening + "}");

    EXPECT_EQ(CountLogged("hush-hush"), 0);
    EXPECT_EQ(CountLogged("try-1"), 0);
}

TEST_F(NetManagerTest, HandsOverThePayloadAsText) {
    // A missing or null d gives empty text, a string loses its quotes, true becomes True, and a
    // code of 0.0 counts as 0.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"c":0})", ""},
        {R"({"c":0,"d":null})", ""},
        {R"({"c":0,"d":{"total":5,"success":2}})", R"({"total":5,"success":2})"},
        {R"({"c":0,"d":{}})", "{}"},
        {R"({"c":0,"d":"DE"})", "DE"},
        {R"({"c":0.0,"d":17})", "17"},
        {R"({"c":0,"d":true})", "True"},
        {R"({ "c" : 0, "d" : [1] })", "[1]"},
    };
    for (const auto& [reply, payload] : cases) {
        ReplyWith({.body = reply});
        const Heard heard = Ask();
        EXPECT_THAT(heard.payloads, ElementsAre(payload)) << reply;
        EXPECT_THAT(heard.errors, IsEmpty()) << reply;
    }
}

TEST_F(NetManagerTest, OnlyASuccessCorrectsTheClock) {
    ReplyWith({.body = R"({"c":5002,"t":1700000000000})"});
    Ask();
    EXPECT_EQ(GameHelper::CalibrationTime, 0);

    ReplyWith({.body = R"({"c":0,"t" :1700000000000})"});
    Ask();
    EXPECT_NEAR(GameHelper::GetCalibrationTimeStamp(), 1'700'000'000'000, 40);
}

TEST_F(NetManagerTest, ARefusalReachesTheErrorCallbackWhole) {
    ExpectError("Cannot use the reply");
    // The last two replies have code 0 but a time that cannot be used, so an error callback may
    // see code 0. The last time is the lowest 64-bit number, from which no positive number can be
    // subtracted without overflow.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {R"({"c":5002,"d":"x"})", 5002},
        {R"({"d":1})", std::nullopt},
        {"null", std::nullopt},
        {R"({"c":0,"t":"soon"})", 0},
        {R"({"c":0,"t":-9223372036854775808})", 0},
    };
    for (const auto& [reply, code] : cases) {
        ReplyWith({.body = reply});
        const Heard heard = Ask();
        EXPECT_THAT(heard.payloads, IsEmpty()) << reply;
        EXPECT_THAT(heard.errors, ElementsAre(reply));
        EXPECT_EQ(NetManager::ErrorCode(reply), code);
    }
}

TEST_F(NetManagerTest, ABrokenReplyGivesAMessageWithoutACode) {
    ExpectError(Server().Url() + "/ask");
    // The spaces push a valid reply over the size limit, and the 502 is refused in spite of its
    // good body.
    const std::pair<standins::ServerReply, const char*> cases[] = {
        {{.body = "<html>"}, "not valid JSON"},
        {{.body = ""}, "not valid JSON"},
        {{.body = R"({"c":0,"d":{"tot)"}, "not valid JSON"},
        {{.body = "[0]"}, "expected an object"},
        {{.body = R"({"c":"0"})"}, "expected a number"},
        {{.body = R"({"c":0,"d":)" + std::string(200'000, '[')}, "nested too deeply"},
        {{.body = R"({"c":0})" + std::string(Http::kMaxBodyBytes, ' ')}, "too large"},
        {{.status = 502, .body = R"({"c":0})"}, "502"},
    };
    for (const auto& [reply, message] : cases) {
        ReplyWith(reply);
        const Heard heard = Ask();
        EXPECT_THAT(heard.payloads, IsEmpty()) << message;
        ASSERT_THAT(heard.errors, ElementsAre(HasSubstr(message)));
        EXPECT_EQ(NetManager::ErrorCode(heard.errors[0]), std::nullopt);
    }
}

TEST_F(NetManagerTest, ARefusedConnectionIsAnError) {
    ExpectError("http://127.0.0.1:1/ask");
    Settings::Current().gameServerUrl = "http://127.0.0.1:1";
    EXPECT_EQ(Ask().errors.size(), 1U);
}

TEST_F(NetManagerTest, GivesUpAfterFiveSecondsAndNeverRetries) {
    ExpectError("timeout");
    ReplyWith({.body = R"({"c":0})", .held = true});
    screen.requestPatience = {};
    std::vector<std::string> calls;
    NetManager::Request(
        "/ask", nullptr, [&](const std::string&) { calls.push_back("done"); },
        [&](const std::string&) { calls.push_back("failed"); });
    while (Server().HeldReplyCount() == 0) std::this_thread::yield();
    // The loop above waits in real time until the server holds the request, so the test clock
    // moves on only after it has arrived.
    Wait(4.9);
    EXPECT_THAT(calls, IsEmpty());
    Wait(0.2);
    EXPECT_THAT(calls, ElementsAre("failed"));

    // The late reply must not call anything, and a retry would show as a second request.
    Server().ReleaseHeldReplies();
    Wait(6);
    EXPECT_THAT(calls, ElementsAre("failed"));
    EXPECT_EQ(Intercepted().size(), 1U);
}

TEST_F(NetManagerTest, ASuccessCallbackThatThrowsIsFollowedByTheErrorCallback) {
    ExpectError("cannot digest");
    ReplyWithCode(0);
    std::string error;
    NetManager::Request(
        "/ask", nullptr, [](const std::string&) { throw std::runtime_error("cannot digest"); },
        [&](const std::string& text) { error = text; });
    AwaitReplies();
    // The error callback gets the reply itself, not the exception's text, so one request can run
    // both callbacks.
    EXPECT_EQ(error, R"({"c":0})");
    EXPECT_EQ(Log::UncaughtCount(), 0);
}

TEST_F(NetManagerTest, KeepsTokensOutOfTheLog) {
    AllowError("not valid JSON");
    // An escaped token inside a string, a number and an unfinished value are hidden too; an empty
    // token and the key tokens stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"c":0,"d":{"token":"s3cret","n":1}})", R"({"token":"***","n":1})"},
        {R"({"c":1,"token" : "a,s3cret"})", R"("token" : "***"})"},
        {R"({"c":0,"d":"{\"token\":\"s3cret\"}"})", R"({\"token\":\"***)"},
        {R"({"c":0,"token":53,"tokens":"kept"})", R"("token":***,"tokens":"kept")"},
        {R"({"c":0,"token":"","n":2})", R"("token":"","n":2)"},
        {R"({"c":0,"requestToken":"s3cret)", R"("requestToken":"***)"},
    };
    for (const auto& [reply, logged] : cases) {
        ReplyWith({.body = reply});
        Ask();
        EXPECT_EQ(CountLogged(logged), 1) << reply;
    }
    EXPECT_EQ(CountLogged("s3cret"), 0);
}

TEST_F(NetManagerTest, InterceptorsRunInOrderUntilCleared) {
    ReplyWithCode(0);
    // Both interceptors append to the same body, so ab shows that they run in the order they were
    // added.
    NetManager::AddRequestInterceptor([](WebRequest& request) { request.body += "a"; });
    NetManager::AddRequestInterceptor([](WebRequest& request) { request.body += "b"; });
    Ask();
    EXPECT_EQ(LastBody(), "ab");
    NetManager::Clear();
    Ask();
    EXPECT_EQ(LastBody(), "");
}

}  // namespace
}  // namespace tuppo
