#include <zlib.h>

#include "engine/base/Resources.h"
#include "standins/server/ServerCrypto.h"
#include "standins/server/ServerTest.h"

namespace tuppo::standins {
namespace {

class ModesTest : public ServerTest {
protected:
    Json Game() { return Ask("/config/v1.7/getConfigData", {{"version", 0}}); }
    Json Events() { return Ask("/v2/activity/list", Envelope(kAnn)); }
    int TriesLeft() { return Events()["l"][0]["activityData"]["leftCount"]; }

    Json StartTry(const std::string& player, bool paid) {
        return Post("/v2/mission/third/start",
                    Envelope(player, {{"adView", paid}, {"activityId", Events()["l"][0]["uid"]}}));
    }
    // The token from the start reply travels as the envelope's requestToken; at() throws if the
    // reply has none. A skinId of -1 leaves the player's skin as it was.
    Json FinishTry(const std::string& player, const Json& start, bool won, int seconds, int skinId = -1) {
        return Post("/v2/mission/third/complete",
                    Envelope(player, {{"useSeconds", seconds}, {"skinId", skinId}, {"success", won}},
                             start.at("d").at("token")));
    }
    Json CrazyRanking() {
        Json request = Envelope(kAnn, {{"rankActivityId", Events()["l"][1]["uid"]}});
        // This path has to accept a request without a signature, so the one that Envelope added is
        // taken out.
        request.erase("sign");
        return Ask("/v2/activity/rank", request);
    }
    std::string Adventure(const char* difficulty, bool won) {
        const Json result = {{"unionId", kAnn},
                             {"isSuccess", won},
                             {"skinId", 1},
                             {"rewardType", difficulty},
                             {"uid", "12345678"}};
        return Ask("/activity/v1.7/upload", Signed(result))["result"]["reward"];
    }
    int ChangeTickets(const char* action, int count) {
        return Code(
            "/user/prop/v1.7/record",
            Signed({{"unionId", kAnn}, {"propId", "1001"}, {"count", count}, {"actionCode", action}}));
    }
};

std::string Gunzip(std::string packed) {
    // A single inflate call with Z_FINISH needs room for the whole text at once, here 16 << 20 =
    // 16,777,216 bytes; a longer text would not reach Z_STREAM_END. Afterwards total_out cuts the
    // buffer to the real length.
    std::string text(16 << 20, '\0');
    z_stream stream{.next_in = reinterpret_cast<Bytef*>(packed.data()),
                    .avail_in = static_cast<uInt>(packed.size()),
                    .next_out = reinterpret_cast<Bytef*>(text.data()),
                    .avail_out = static_cast<uInt>(text.size())};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own.
    inflateInit2(&stream, MAX_WBITS + 16);
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    text.resize(stream.total_out);
    inflateEnd(&stream);
    return text;
}

TEST_F(ModesTest, ServesThePackagedMapsAndTheDailyOnesGzipped) {
    const Json item = Ask("/v2/app/config/list", Envelope(kAnn))["l"].at(0);
    EXPECT_EQ(item["type"], "map");
    EXPECT_GT(item["mapVersion"], 53);
    // Comparing inside EXPECT_TRUE keeps whole maps out of a failure message.
    EXPECT_TRUE(ParseJson(Gunzip(server_crypto::FromBase64(item["content"].get<std::string>()).value())) ==
                ParseJson(*Resources::Read("newMapLv3"))["mapData"]);

    for (const auto& [path, resource, list] :
         {std::tuple("/plat/v1.7/findActivityPlat", "AdventureMap", "hellMapData"),
          {"/plat/v1.7/findMatchPlat", "PvpMap", "mapData"},
          {"/pvpInvite/v1.7/queryMap", "inviteMap", "mapData"}}) {
        // The payload is itself a string of JSON, so it has to be parsed a second time.
        const Json set = ParseJson(Ask(path, {{"version", 0}}).get<std::string>());
        EXPECT_TRUE(set.at(list) == ParseJson(*Resources::Read(resource))[list]) << path;
        EXPECT_GT(set["version"], 0) << path;
    }
}

TEST_F(ModesTest, EventsAreDatedFromTodayAndPlainHasNone) {
    scenario.server.anniversary = EventDays{-12, 20};
    Start();
    SetTimeZone("EET-2EEST,M3.3.5/3,M10.5.0/4");  // the clocks go forward on 21 March
    Pass(5 * kDaySeconds);
    const Json events = Events();
    // After the five days today is 17 March 2025: 12 days back is 5 March and 20 days ahead is 6
    // April.
    EXPECT_EQ(events["oneYear"],
              Json({{"activityEnter", true}, {"startDate", "20250305"}, {"endDate", "20250406"}}));
    // The local midnight that ends 21 March is at UTC+3, as the clocks have changed by then. With
    // the winter offset of two hours it would be 22:00 UTC.
    EXPECT_EQ(events["l"][0]["endTime"], 1'742'590'800'000);  // 21 March, 21:00 UTC
    EXPECT_EQ(events["blindBoxParty"]["conditionConfig"]["special"]["endDate"], "20250322");
    EXPECT_EQ(events["blindBoxParty"]["conditionConfig"]["dataLayer"]["dataTypeSpecial"], 8);

    const Json stamp = Signed({{"unionId", kAnn}, {"timeZone", "+2"}, {"requestTime", 100}});
    EXPECT_EQ(Code("/activity/common/v1.7/oneYear", stamp), 0);
    EXPECT_EQ(Code("/activity/common/v1.7/oneYear", stamp), 100002);

    scenario = LoadScenario("plain");
    Start();
    EXPECT_EQ(Events(), Json({{"l", Json::array()}}));
    EXPECT_FALSE(Game().contains("pvpConfig"));
    EXPECT_EQ(Game()["activityEntry"], false);
    // The stamp was used above, yet without the event the answer is 4003 and not the 100002 of a
    // repeated stamp.
    EXPECT_EQ(Code("/activity/common/v1.7/oneYear", stamp), 4003);
}

TEST_F(ModesTest, TheMatchDayRunsFromMondayToSunday) {
    Pass(-10 * 3600);
    for (const int expected : {2, 3, 4, 5, 6, 0, 1}) {
        // The whole days in the value, modulo 7, go 4, 3, 2, 1, 0, 6, 5 as the days pass. Taken
        // from 6 they give 2 to 6 and then 0 and 1, so the count starts over when a new week
        // begins.
        EXPECT_EQ(6 - Game()["pvpConfig"]["pvpEffectiveTime"].get<int64_t>() / 86'400'000 % 7, expected);
        Pass(kDaySeconds);
    }
}

TEST_F(ModesTest, FreeTriesRunOutUntilTomorrowAndPaidOnesCostNone) {
    EXPECT_EQ(StartTry(kAnn, true)["c"], 0);
    // The paid try before the loop has left the count at 3; each free one then takes 1 from it.
    for (const int left : {3, 2, 1}) {
        EXPECT_EQ(TriesLeft(), left);
        EXPECT_EQ(StartTry(kAnn, false)["c"], 0);
    }
    EXPECT_EQ(StartTry(kAnn, false)["c"], 100002);
    EXPECT_EQ(StartTry(kAnn, true)["c"], 0);
    EXPECT_EQ(TriesLeft(), 0);
    Pass(kDaySeconds);
    EXPECT_EQ(TriesLeft(), 3);
}

TEST_F(ModesTest, ATokenTakesOneResultAndTheBestTimeRanks) {
    const Json lost = StartTry(kAnn, true);
    // A token belongs to the player who started the try. Ben's attempt is refused without using it
    // up, so Ann's own result still goes through, and that result spends the token even though the
    // try was lost.
    EXPECT_EQ(FinishTry(kBen, lost, true, 1)["c"], 4004);
    EXPECT_EQ(FinishTry(kAnn, lost, false, 20, 0)["d"]["rankIndex"], -1);
    EXPECT_EQ(FinishTry(kAnn, lost, true, 1)["c"], 4004);
    EXPECT_EQ(CrazyRanking()["o"]["rankIndex"], -1);

    EXPECT_EQ(FinishTry(kBen, StartTry(kBen, true), true, 200)["d"]["rankIndex"], 1);
    EXPECT_EQ(FinishTry(kAnn, StartTry(kAnn, true), true, 300, 41)["d"]["rankIndex"], 2);
    EXPECT_EQ(FinishTry(kAnn, StartTry(kAnn, true), true, 100)["d"]["rankIndex"], 1);
    // 900 seconds is worse than Ann's 100, so her place does not change.
    EXPECT_EQ(FinishTry(kAnn, StartTry(kAnn, true), true, 900)["d"]["rankIndex"], 1);
    // Ann has won three times and Ben once, so the 2 stands for players who have won, not for
    // wins.
    EXPECT_EQ(StartTry(kAnn, true)["d"]["totalSuccessCount"], 2);
    EXPECT_EQ(Column(CrazyRanking()["l"], "rankScore"), Json({100, 200}));
    // Skin 41 came with the result of 300 seconds; the later results sent -1 and did not replace
    // it.
    EXPECT_EQ(CrazyRanking()["o"]["iconCode"], "41");
}

TEST_F(ModesTest, AdventurePrizesFollowTheOddsOfTheirDifficulty) {
    constexpr int kWins = 400;
    std::map<std::string, int> easy;
    std::map<std::string, int> hell;
    for (int win = 0; win < kWins; ++win) {
        ++easy[Adventure("common", true)];
        ++hell[Adventure("hell", true)];
    }
    // In 400 draws the expected counts are 120, 180, 140 and 40, with standard deviations of about
    // 9, 10, 10 and 6. The margins are therefore at least three deviations wide.
    EXPECT_NEAR(easy["-1"], kWins * 0.30, 30);
    EXPECT_NEAR(easy["1"], kWins * 0.45, 30);
    // Counts cannot be negative, so a sum of 0 means that none of these prizes came. A key that is
    // missing from the map reads as 0.
    EXPECT_EQ(easy["4"] + easy["6"] + easy["7"] + hell["-1"], 0);
    EXPECT_NEAR(hell["2"], kWins * 0.35, 30);
    EXPECT_NEAR(hell["7"], kWins * 0.10, 20);
}

TEST_F(ModesTest, OnlyWonPrizesAreListedNewestFirst) {
    for (const char* prize : {"4", "-1", "7"}) {
        // Every Start opens the same data folder, so prizes won under the earlier servers must
        // still be listed at the end.
        scenario.server.adventure->forcedPrize = prize;
        Start();
        EXPECT_EQ(Adventure("hard", true), prize);
        EXPECT_EQ(Adventure("hard", false), "-1");
    }
    EXPECT_EQ(Column(Ask("/activity/v1.7/reward", {{"unionId", kAnn}})["rewardList"], "rewardCode"),
              Json::array({"7", "4"}));
    EXPECT_EQ(Ask("/activity/v1.7/reward", {{"unionId", kBen}})["rewardList"], Json::array());
}

TEST_F(ModesTest, TicketsKeepTheirDailyLimitsAndCannotBeConjured) {
    // The order matters, since each step builds on the balance before it. With no ticket there is
    // nothing to play or give back; 3 free ones come once a day; two are played, and after one has
    // come back a second return is refused. That leaves 3 - 2 + 1 = 2.
    const std::tuple<const char*, int, int> steps[] = {
        {"play", -1, 100001}, {"play", 1, 100001}, {"free", 30, 4000},
        {"free", 3, 0},       {"free", 3, 100002}, {"play", -1, 0},
        {"play", -1, 0},      {"play", 1, 0},      {"play", 1, 100001}};
    for (const auto& [action, count, code] : steps)
        EXPECT_EQ(ChangeTickets(action, count), code) << action << count;
    for (int video = 0; video < 6; ++video) EXPECT_EQ(ChangeTickets("ad", 1), 0);
    EXPECT_EQ(ChangeTickets("ad", 1), 100002);
    Pass(kDaySeconds);
    EXPECT_EQ(ChangeTickets("ad", 1), 0);
    EXPECT_EQ(ChangeTickets("free", 3), 0);
    // The 2 tickets left over, 6 from videos on the first day, then 1 and 3 on the next make 12.
    EXPECT_EQ(Ask("/user/prop/v1.7/query", {{"unionId", kAnn}, {"propId", "1001"}})["count"], 12);
}

}  // namespace
}  // namespace tuppo::standins
