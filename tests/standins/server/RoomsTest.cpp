/*
 * Checks matches between friends, from the invitation to the agreed end. Invite remembers the room
 * it opened, and Answer, Status and Report act on that room, so an invitation has to come before
 * them. The room's status goes from 1 (invited) to 2 (playing) and 4 (ended), with 3 in between
 * when time runs out, or to 5 when the invitation closes. Pass stands in for waiting, so silence,
 * old invitations and the end of a match need no real time.
 */
#include "standins/server/ServerTest.h"

namespace tuppo::standins {
namespace {

const std::string kArea = "/pvpInvite/v1.7";

class RoomsTest : public ServerTest {
protected:
    RoomsTest() {
        Login(kAnn, "Ann");
        Login(kBen, "Ben");
        Login(kCat, "Cat");
    }

    int Invite(const std::string& host, const std::string& guest) {
        Json reply =
            Post(kArea + "/room/invite",
                 Signed({{"unionId", host}, {"beInviteUnionIdSub", guest.substr(0, 8)}, {"timeZone", "0"}}));
        // A refused invitation brings no room, so the last one stays in use.
        if (reply["c"] == 0) room = reply["d"]["roomId"];
        return reply["c"];
    }
    int Answer(const std::string& answer, const std::string& player) {
        return Code(kArea + "/notice/" + answer,
                    Signed({{"unionId", player}, {"roomId", room}, {"timeZone", "0"}}));
    }
    Json Notice(const std::string& player) { return Ask(kArea + "/heart/notice", {{"unionId", player}}); }
    int Status() { return Ask(kArea + "/heart/room", {{"roomId", room}})["status"]; }
    Json Report(const std::string& player, int score, int maps = 0, bool giveUp = false) {
        return Ask(kArea + "/heart/uploadScore", Signed({{"unionId", player},
                                                         {"roomId", room},
                                                         {"mapCount", maps},
                                                         {"giveUp", giveUp},
                                                         {"score", score}}));
    }
    // A failed ASSERT leaves this helper but not the test that called it.
    void BeginMatch() {
        ASSERT_EQ(Invite(kAnn, kBen), 0);
        ASSERT_EQ(Answer("accept", kBen), 0);
    }
    /// Both players have to be told the same end, whatever they still report.
    void ExpectEnd(const std::vector<std::string>& winners, int rewardStatus = 0) {
        // A score of 999 with ten maps would win a running match, so these reports also show that
        // a finished one can no longer be changed.
        for (const std::string& player : {kAnn, kBen}) {
            const Json end = Report(player, 999, 10);
            EXPECT_EQ(end["status"], 4);
            EXPECT_EQ(end["winnerUnionId"], Json(winners));
            EXPECT_EQ(end["rewardStatus"], rewardStatus);
        }
    }

    // Until the first accepted invitation this names no room, which EachMistakeHasItsCode relies
    // on to get 5001.
    std::string room = "none";
};

TEST_F(RoomsTest, FriendsMeetSeeEachOtherAndTheTenthMapWinsOnce) {
    Ask("/data/v1.7/updateUserSkin", {{"unionId", kAnn}, {"skinId", 13}});
    EXPECT_TRUE(Notice(kBen).is_null());
    // The first eight characters of Ben's id in capitals have to find him too.
    ASSERT_EQ(Invite(kAnn, "B9C8D7E6"), 0);
    EXPECT_EQ(Status(), 1);
    EXPECT_TRUE(Notice(kAnn).is_null());
    const Json notice = Notice(kBen);
    // The notice counts skins from zero, so 13 is shown as 12.
    EXPECT_EQ(Json({notice["roomId"], notice["nickname"], notice["skinId"]}), Json({room, "Ann", 12}));

    // After 50 seconds the invitation is still open; another test lets it lapse with 61.
    Pass(50);
    ASSERT_EQ(Answer("accept", kBen), 0);
    EXPECT_EQ(Status(), 2);
    EXPECT_TRUE(Notice(kBen).is_null());
    Report(kAnn, -10, 9);
    EXPECT_EQ(Report(kBen, 30)["userInfoMap"][kAnn]["score"], -10);
    Report(kAnn, 20, 10);
    ExpectEnd({kAnn});
    const Json ranking =
        Ask("/activity/v1.7/matchRank", {{"unionId", kAnn}, {"pageNumber", 1}, {"pageSize", 9}});
    // Several reports arrived after the end, yet the win is recorded once.
    EXPECT_EQ(Column(ranking["rankingData"], "successCount"), Json::array({1}));
}

TEST_F(RoomsTest, GivingUpOrFallingSilentLoses) {
    BeginMatch();
    Report(kAnn, 50, 0, true);
    ExpectEnd({kBen});

    BeginMatch();
    Pass(30);
    // Thirty seconds of silence are still allowed, and this report starts Ann's count again. One
    // second later Ben has been silent for 31 and loses.
    EXPECT_EQ(Report(kAnn, 0)["status"], 2);
    Pass(1);
    ExpectEnd({kAnn});

    BeginMatch();
    Pass(31);
    // When both fall silent nobody wins, and the reward status is 1 instead of 0.
    ExpectEnd({}, 1);
}

TEST_F(RoomsTest, AtTimeUpTheLastScoresDecide) {
    // The players send nothing for 904 seconds, so the limit on silence has to be longer than the
    // match or it would end the match first.
    scenario.server.matches->silenceSeconds = 1000;
    Start();
    const std::tuple<int, int, std::vector<std::string>, int> cases[] = {
        {30, 33, {kBen}, 0}, {30, 30, {}, 0}, {0, 0, {}, 1}};
    for (const auto& [ann, ben, winners, rewardStatus] : cases) {
        BeginMatch();
        Pass(904);
        EXPECT_EQ(Report(kAnn, ann)["status"], 2);
        Pass(1);
        // At 905 seconds time is up, but the score in this report still counts: Ben's 33 beats the
        // 30 that Ann sent a second earlier. Two seconds later the result stands. Equal scores
        // have no winner, and 0 to 0 also changes the reward status.
        EXPECT_EQ(Report(kBen, ben)["status"], 3);
        Pass(2);
        ExpectEnd(winners, rewardStatus);
    }
}

TEST_F(RoomsTest, AnInvitationClosesWhenRefusedCancelledReplacedOrOld) {
    const std::function<void()> endings[] = {
        [&] { Answer("refuse", kBen); },
        [&] { Answer("refuse", kAnn); },
        [&] {
            // Inviting Cat overwrites the remembered room, so the first one is put back for the
            // checks on the replaced invitation.
            const std::string first = room;
            Invite(kAnn, kCat);
            room = first;
        },
        [&] { Pass(61); },
    };
    for (const auto& end : endings) {
        ASSERT_EQ(Invite(kAnn, kBen), 0);
        end();
        EXPECT_TRUE(Notice(kBen).is_null());
        EXPECT_EQ(Status(), 5);
        EXPECT_EQ(Answer("accept", kBen), 5007);
    }
}

TEST_F(RoomsTest, EachMistakeHasItsCode) {
    EXPECT_EQ(Answer("accept", kBen), 5001);
    EXPECT_EQ(Invite(kAnn, "00000000"), 5002);
    EXPECT_EQ(Invite(kAnn, kAnn), 5010);
    ASSERT_EQ(Invite(kAnn, kBen), 0);
    EXPECT_EQ(Answer("accept", kAnn), 5004);
    EXPECT_EQ(Answer("refuse", kCat), 5004);
    ASSERT_EQ(Answer("accept", kBen), 0);
    EXPECT_EQ(Answer("accept", kBen), 5003);
    EXPECT_EQ(Answer("refuse", kAnn), 5003);
    EXPECT_EQ(Invite(kCat, kBen), 5005);

    // Ann has already hosted one match. Each round ends the current one by Ben giving up and
    // begins the next, which brings her to five.
    for (int hosted = 1; hosted < 5; ++hosted) {
        Report(kBen, 0, 0, true);
        BeginMatch();
    }
    Report(kBen, 0, 0, true);
    EXPECT_EQ(Invite(kAnn, kBen), 5009);
    // The limit of five belongs to the host, so Ben can still invite Ann, and after a day Ann can
    // host again.
    EXPECT_EQ(Invite(kBen, kAnn), 0);
    Pass(kDaySeconds);
    EXPECT_EQ(Invite(kAnn, kBen), 0);
}

}  // namespace
}  // namespace tuppo::standins
