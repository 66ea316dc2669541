#include "standins/server/ServerTest.h"

#include <httplib.h>

#include "engine/base/Clock.h"
#include "standins/server/ServerCrypto.h"

namespace tuppo::standins {
namespace {

ServerReply ReplyOf(const httplib::Result& result) {
    if (!result) return {.status = 0};
    return {result->status, result->body, result->get_header_value("Content-Type")};
}

}  // namespace

ServerTest::ServerTest() : scenario(LoadScenario("default")) {
    scenario.server.samplesPerCountry.clear();
    Start();
}

ServerTest::~ServerTest() = default;

void ServerTest::Start() {
    // emplace destroys the old server before it builds the new one, so two never share the folder.
    // The client is made afresh because it is bound to the server's address.
    server.emplace(StandInServer::Options{.dataDir = folder, .scenario = scenario});
    client = std::make_unique<httplib::Client>(server->Url());
    client->set_keep_alive(true);
    client->set_tcp_nodelay(true);
}

void ServerTest::Pass(int64_t seconds) {
    // A negative number of seconds turns the clock back.
    Clock::SetVirtualNow(Clock::NowMillis() + seconds * 1000);
}

ServerReply ServerTest::Send(const std::string& path, const std::string& body) {
    return ReplyOf(client->Post(path, body, "application/json"));
}

ServerReply ServerTest::Get(const std::string& url) {
    EXPECT_TRUE(url.starts_with(server->Url())) << url;
    // The client takes a path, so the server's address is cut off by its length.
    return ReplyOf(client->Get(url.substr(server->Url().size())));
}

Json ServerTest::Post(const std::string& path, const Json& body) {
    return ParseJson(Send(path, body.dump()).body);
}

Json ServerTest::Ask(const std::string& path, const Json& body) {
    Json reply = Post(path, body);
    // This does not stop the test: a refused request is reported, and the caller gets whatever "d"
    // holds, or null.
    EXPECT_EQ(reply["c"], 0) << path << ": " << reply;
    return reply["d"];
}

Json ServerTest::Signed(Json fields, const std::string& secret) {
    // nlohmann::json keeps its keys sorted, and the secret takes its place among them. For an
    // envelope the values follow as appKey, appSecret, appVersion, formData and so on, with
    // unionId moved to the front. Names are not part of the text.
    nlohmann::json sorted = fields;
    sorted["appSecret"] = secret;
    std::string text = fields.value("unionId", "");
    sorted.erase("unionId");
    for (const auto& value : sorted) text += value.is_string() ? value.get<std::string>() : value.dump();
    fields["sign"] = server_crypto::Sha256Hex(text);
    return fields;
}

Json ServerTest::Envelope(const std::string& player, const Json& form, const std::string& token) const {
    const Json settings = server->ClientSettings();
    Json envelope = {{"appKey", settings["appKey"]},
                     {"appVersion", "1.0.0"},
                     {"regionCode", "us"},
                     {"mapVersion", 0},
                     {"timestamp", Clock::NowMillis() / 1000},
                     {"unionId", player}};
    if (!token.empty()) envelope["requestToken"] = token;
    // The form travels as a string of JSON inside the JSON, and the signature covers that string.
    if (!form.is_null()) envelope["formData"] = form.dump();
    return Signed(envelope, settings["appSecret"]);
}

void ServerTest::Login(const std::string& player, const std::string& nickname) {
    Ask("/data/v1.7/login", Signed({{"unionId", player}, {"nickname", nickname}, {"requestTime", 100}}));
}

Json ServerTest::Column(const Json& rows, const char* key) {
    Json column = Json::array();
    // at() throws on a row without the key, so a missing member cannot pass as null.
    for (const Json& row : rows) column.push_back(row.at(key));
    return column;
}

}  // namespace tuppo::standins
