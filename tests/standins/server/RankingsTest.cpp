/*
 * Checks the daily rankings, the honours and the ranking of match wins. Results go in through
 * Upload and RobotMatch, which move the clock on by one second first, so that the order of the
 * calls is also an order in time. The rankings are then read back as Ann sees them. Further cases
 * move the clock past midnight or restart the server on the same data, to show what ends with the
 * day, what is kept and what goes with its scenario.
 */
#include <set>

#include "standins/server/ServerTest.h"

namespace tuppo::standins {
namespace {

class RankingsTest : public ServerTest {
protected:
    // The signature covers the fields, so a variation has to go in through the parameters;
    // changing the returned object would make its sign wrong.
    static Json Result(const std::string& player, const char* name, bool won, int seconds, int skinId = -1) {
        return Signed({{"unionId", player},
                       {"avatar", ""},
                       {"country", ""},
                       {"isSuccess", won},
                       {"mapId", 7},
                       {"nickname", name},
                       {"requestTime", 100},
                       {"skinId", skinId},
                       {"time", seconds},
                       {"useProp", false},
                       {"userSign", name}});
    }
    Json Upload(const Json& result) {
        Pass(1);
        return Ask("/data/v1.7/addUserData", result);
    }
    Json Page(const char* path, const char* number = "1", const char* size = "40") {
        return Ask(path, {{"unionId", kAnn}, {"pageNumber", number}, {"pageSize", size}});
    }
    Json Countries() { return Page("/data/v1.7/findRegionList"); }
    Json Counts() { return Ask("/data/v1.7/findData"); }
    Json MatchRanking() {
        return Ask("/activity/v1.7/matchRank", {{"unionId", kAnn}, {"pageNumber", 1}, {"pageSize", 200}});
    }
    int RobotMatch(const std::string& player, const std::string& winner, int skinId) {
        Pass(1);
        return Code("/activity/v1.7/recordScore", Signed({{"successUnionId", winner},
                                                          {"sourceUnionId", player},
                                                          {"sourceScore", 30},
                                                          {"targetUnionId", "robot"},
                                                          {"targetScore", 12},
                                                          {"times", 600},
                                                          {"skinId", skinId}}));
    }
};

TEST_F(RankingsTest, TodaysUploadsMakeTheCountsRankingsAndHonours) {
    // The quotes, the semicolon and the Korean name have to come back from the rankings unchanged.
    const char* const sly = "B'); DROP TABLE players;--";
    Upload(Result(kCat, "Cat", false, 5));
    Upload(Result(kCat, "Cat", true, 400));
    Upload(Result(kAnn, "안나", true, 90, 8));
    Upload(Result(kBen, sly, true, 200));
    EXPECT_EQ(Upload(Result(kBen, sly, true, 300))["myCountryRank"], 1);
    EXPECT_EQ(Code("/data/v1.7/addUserData", Result(kAnn, "Refused", true, 1, 99)), 4000);
    // Five results were accepted and four of them were wins. The one with skin 99 was refused and
    // leaves no trace in the counts.
    EXPECT_EQ(Counts(), Json({{"total", 5}, {"success", 4}}));

    const Json country = Countries()["rankingData"].at(0);
    EXPECT_EQ(country["tuppoCount"], 3);
    // Each player appears once with the best time, fastest first: Ben's 300 does not replace his
    // 200. Those who sent -1 as their skin are shown with skin 1.
    EXPECT_EQ(Column(country["tuppoUserInfoList"], "successTime"), Json({90, 200, 400}));
    EXPECT_EQ(Column(country["tuppoUserInfoList"], "skinId"), Json({8, 1, 1}));

    const Json personal = Page("/data/v1/getRankingList", "1", "2");
    // Here the number of wins comes first, which puts Ben ahead with two. Ann and Cat have one
    // each, and Ann's 90 seconds beat Cat's 400 although Cat won earlier. A page size of 2 leaves
    // Cat for the second page.
    EXPECT_EQ(Column(personal["rankingData"], "nickname"), Json({sly, "안나"}));
    EXPECT_EQ(personal["selfData"]["rank"], 2);
    EXPECT_EQ(Column(Page("/data/v1/getRankingList", "2", "2")["rankingData"], "nickname"), Json({"Cat"}));

    const Json honours = Ask("/data/v1.7/findMostList");
    // The king has the most wins, the first is the earliest winner of the day, and the quick one
    // has the shortest time. Cat's earlier loss does not count for any of them.
    EXPECT_EQ(honours["king"]["unionId"], kBen);
    EXPECT_EQ(honours["first"]["unionId"], kCat);
    EXPECT_EQ(honours["quick"]["unionId"], kAnn);
    EXPECT_EQ(honours["quick"]["skinId"], 8);
}

TEST_F(RankingsTest, TheDayTurnsAtLocalMidnight) {
    // POSIX zone strings count westwards, so this means UTC+5:30. Midnight there is 18:30 UTC, so
    // a day reckoned in UTC would not turn in this test.
    SetTimeZone("IST-5:30");
    Upload(Result(kAnn, "Ann", true, 90));
    Pass(8 * 3600 + 29 * 60);
    EXPECT_EQ(Counts()["total"], 1);
    // The change of day has to fall into this one minute: before it the upload still counts, after
    // it the day is empty.
    Pass(60);
    EXPECT_EQ(Counts(), Json({{"total", 0}, {"success", 0}}));
    EXPECT_EQ(Countries()["rankingData"], Json::array());
    EXPECT_EQ(Page("/data/v1/getRankingList")["selfData"]["score"], 0);
    EXPECT_TRUE(Ask("/data/v1.7/findMostList").at("king").is_null());
}

TEST_F(RankingsTest, SamplesFillTheRankingsOnAnyDayAndLeaveWithTheirScenario) {
    scenario.server.samplesPerCountry.assign(40, 19);
    Start();
    // A request on the first day lets the server answer once before the clock jumps by 400 days;
    // the samples must still be there afterwards.
    Counts();
    Pass(400 * kDaySeconds);
    const Json countries = Countries()["rankingData"];
    ASSERT_EQ(countries.size(), 40U);
    std::set<int> skins;
    for (const Json& country : countries) {
        EXPECT_EQ(country["tuppoUserInfoList"].size(), 19U);
        for (const Json& sample : country["tuppoUserInfoList"]) skins.insert(sample["skinId"].get<int>());
    }
    // 41 different values between 1 and 41 mean that every skin occurs among the 40 * 19 = 760
    // samples.
    EXPECT_EQ(std::tuple(skins.size(), *skins.begin(), *skins.rbegin()), std::tuple(41U, 1, 41));
    EXPECT_EQ(MatchRanking()["rankingData"].size(), 200U);

    EXPECT_EQ(Upload(Result(kAnn, "Ann", true, 90))["myCountryRank"], 1);
    const Json before = Countries();
    EXPECT_EQ(before["rankingData"][0]["tuppoUserInfoList"].size(), 19U);
    Start();
    // The samples must not be drawn anew or added a second time by a restart with the same
    // scenario.
    EXPECT_EQ(Countries(), before);

    scenario = LoadScenario("plain");
    Start();
    // Ann's own upload outlives the change of scenario, while the samples are gone.
    EXPECT_EQ(Counts()["total"], 1);
    EXPECT_EQ(MatchRanking()["rankingData"], Json::array());
}

TEST_F(RankingsTest, MatchWinsRankWithGiftsAndSkinsFromZero) {
    // A win of the robot and a match without a winner are accepted but earn Ann no rank. Ben did
    // not take part, so naming him as the winner is refused.
    EXPECT_EQ(RobotMatch(kAnn, "robot", 5), 0);
    EXPECT_EQ(RobotMatch(kAnn, "", 5), 0);
    EXPECT_EQ(RobotMatch(kAnn, kBen, 5), 4000);
    EXPECT_EQ(MatchRanking()["myRank"]["rank"], 0);

    for (const std::string& player : {kCat, kBen, kBen, std::string("dora")}) RobotMatch(player, player, 1);
    RobotMatch(kAnn, kAnn, 5);
    const Json ranking = MatchRanking();
    // Ben leads with two wins; the others have one each and stand in the order in which they won.
    // The first three places carry a reward label and the fourth an empty one.
    EXPECT_EQ(Column(ranking["rankingData"], "unionId"), Json({kBen, kCat, "dora", kAnn}));
    EXPECT_EQ(Column(ranking["rankingData"], "rewardLabel"), Json({"1", "2", "3", ""}));
    // The ranking counts skins from zero, so the 5 sent with the match comes back as 4.
    EXPECT_EQ(ranking["myRank"]["skinId"], 4);

    Ask("/data/v1.7/updateUserSkin", {{"unionId", kAnn}, {"skinId", 41}});
    EXPECT_EQ(MatchRanking()["myRank"]["skinId"], 40);
    // This path already counts from zero, so 14 stays 14, unlike the calls before and after it,
    // where 41 becomes 40 and 40 becomes 39.
    Ask("/activity/v1.7/addSkin", Signed({{"unionId", kAnn}, {"skinId", "14"}}));
    EXPECT_EQ(MatchRanking()["myRank"]["skinId"], 14);
    Ask("/activity/common/v1.7/blindBox", Signed({{"unionId", kAnn}, {"dataUid", "40"}, {"status", 2}}));
    EXPECT_EQ(MatchRanking()["myRank"]["skinId"], 39);
}

}  // namespace
}  // namespace tuppo::standins
