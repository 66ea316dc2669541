/*
 * Takes one game through invitations, as the player who invites and as the one invited, with the
 * server's replies written by the test. InviteAndWait leads the inviting side to the waiting
 * panel; ReceiveInvitation and AcceptAndPlay lead the invited side into a match. In both, the
 * status in Room decides what happens next. The game polls the "/heart" routes, so a new answer
 * there takes effect only after a wait. Hold and Release let replies come late or several at once,
 * and the counts of requests and events show that each had its effect only once or not at all.
 */
#include "core/table/GameTable.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "journeys/pvp/MatchTest.h"

namespace tuppo {
namespace {

/// One game against a scripted room, for what a real friend and server would rarely do.
class InvitationTest : public MatchTest {
protected:
    static Json Friend() {
        return {{"unionId", "friend"}, {"nickname", "Mina"}, {"skinId", 5}, {"score", 12}, {"roomId", "R1"}};
    }

    // Status 1 keeps the inviter waiting and 2 starts the match. The fields in more replace those
    // of the same name as a whole: Room(2, {{"userInfoMap", nullptr}}) has no players left, not
    // two players with gaps.
    static Json Room(int status, const Json& more = Json::object()) {
        Json room = {{"roomId", "R1"},
                     {"status", status},
                     {"userInfoMap", {{PlayerId(), {{"unionId", PlayerId()}}}, {"friend", Friend()}}}};
        room.update(more);
        return room;
    }

    void TypeId(const std::string& id) {
        Tap("m_nameInputArea");
        screen.Type(id);
    }

    void InviteAndWait() {
        OpenMatchScreen();
        ClaimFreeTickets();
        // Both routes are scripted before the tap, since the invitation and the first polls follow
        // from it without a pause.
        Answer("/room/invite", Room(1));
        Answer("/heart/room", Room(1));
        Tap("StartFriendPk");
        TypeId("friend");
        Tap("StartFirendMatch");
        Wait(0.5);
    }

    void ReceiveInvitation() {
        Answer("/heart/notice", Friend());
        ASSERT_TRUE(WaitUntil([] { return FindPressable("Accept"); }));
        // Taken back once the notice is open, so that later polls do not deliver the same
        // invitation again.
        Restore("/heart/notice");
    }

    void AcceptAndPlay() {
        ReceiveInvitation();
        Answer("/notice/accept", Room(2));
        // Scripted before accepting, because the match begins to upload scores as soon as it runs.
        Answer("/uploadScore", Room(2));
        Tap("Accept");
        AwaitMatch();
    }

    // Asks for a button that can be pressed, not just for the end of the table, so a popup left on
    // top counts as not being back.
    static bool IsBackAtTheMatchScreen() { return !GameTable::Live() && FindPressable("StartRandomMatch"); }
};

TEST_F(InvitationTest, TheDialogChecksTheIdTheTicketsAndTheDaysLimit) {
    OpenMatchScreen();
    Tap("StartFriendPk");
    Wait(0.5);
    Look("pvp-invite");
    Tap("StartFirendMatch");
    Wait(0.2);
    EXPECT_TRUE(ShowsTerm("Pvp/InviteInputTip1"));

    TypeId("nobody");
    // Typing nothing leaves "nobody" in the field, as the request checked below shows.
    TypeId("");
    Tap("StartFirendMatch");
    // The player has no tickets yet, so starting the invitation leads to the ticket offer first.
    Tap("GetFreeTicket");
    Wait(0.6);
    EXPECT_EQ(Sent("/room/invite").at(0)["beInviteUnionIdSub"], "nobody");
    EXPECT_TRUE(ShowsTerm("Pvp/InviteInputTip2"));
    EXPECT_EQ(TextOf("ticketCountTxt"), "3");

    TypeId(TextOf("idTxt"));
    Tap("StartFirendMatch");
    Wait(0.2);
    EXPECT_TRUE(ShowsTerm("Pvp/InviteNotSeft"));

    // Stored as day and count: five invitations on the test's current day, which is the whole
    // daily allowance.
    Prefs::SetString("PvpInviteToday", "20250312-5");
    Tap("StartFirendMatch");
    Wait(0.2);
    EXPECT_TRUE(ShowsTerm("Pvp/InviteNotChance"));
    // The first request carried "nobody", so the tap on the empty field was stopped before
    // anything was sent.
    EXPECT_EQ(Sent("/room/invite").size(), 2U);
}

TEST_F(InvitationTest, ClosingTheDialogWithdrawsAnInvitationThatIsOnItsWay) {
    // The hold outlasts the answer that InviteAndWait sets for the same route, so the invitation
    // is still open when the helper returns.
    Hold("/room/invite");
    InviteAndWait();
    // A second tap while the first is unanswered must not send another invitation.
    Tap("StartFirendMatch");
    Tap("m_closeBtn");
    Release("/room/invite");
    Wait(0.5);
    EXPECT_EQ(Sent("/room/invite").size(), 1U);
    // The room became known only after the dialog was closed, so the late reply itself has to
    // trigger the withdrawal of R1.
    EXPECT_EQ(Sent("/notice/refuse").at(0)["roomId"], "R1");
    EXPECT_TRUE(IsBackAtTheMatchScreen());
}

TEST_F(InvitationTest, AFailedWaitCanBeSentAgainOrLeft) {
    InviteAndWait();
    // The status says the game has begun, but without players there is no match to start, and the
    // wait fails.
    Answer("/heart/room", Room(2, {{"userInfoMap", nullptr}}));
    Wait(1.1);
    EXPECT_TRUE(ShowsTerm("Pvp/InviteMatchFail"));

    Refuse("/room/invite", 5009);
    Tap("OnClickConfirm");
    Wait(0.2);
    EXPECT_TRUE(ShowsTerm("Pvp/ConnectError"));
    EXPECT_TRUE(FindPressable("OnClickReturn"));

    // The new room has another id, which lets the test tell whether the next poll asks for R2 or
    // still for R1.
    Answer("/room/invite", Room(1, {{"roomId", "R2"}}));
    Refuse("/heart/room", 5001);
    Tap("OnClickConfirm");
    Wait(0.2);
    EXPECT_TRUE(ShowsTerm("Pvp/InviteWaiting"));
    Wait(3);
    // One poll for R1 and one for R2: after the refusal nothing more is asked during the three
    // seconds.
    ASSERT_EQ(Sent("/heart/room").size(), 2U);
    EXPECT_EQ(Sent("/heart/room")[1]["roomId"], "R2");

    Tap("OnClickReturn");
    Wait(0.5);
    EXPECT_TRUE(IsBackAtTheMatchScreen());
    EXPECT_EQ(TextOf("ticketCountTxt"), "3");
}

TEST_F(InvitationTest, ARoomThatIsNeitherWaitingNorInGameEndsTheWait) {
    InviteAndWait();
    // Cancels the wait that InviteAndWait began, as only its screen, tickets and invite answer are
    // needed for the rounds below.
    Tap("OnClickConfirm");
    Wait(0.5);
    // Settlement, End and Invalid.
    for (const int status : {3, 4, 5}) {
        SCOPED_TRACE(status);
        // The round before left a finished room here, which would end the new wait at its first
        // poll.
        Answer("/heart/room", Room(1));
        Tap("StartFriendPk");
        TypeId("friend");
        Tap("StartFirendMatch");
        Wait(0.5);
        Answer("/heart/room", Room(status));
        Wait(1.1);
        EXPECT_TRUE(ShowsTerm("Pvp/InviteMatchFail"));
        // Counted after the failure is shown, so any growth in the next three seconds would mean
        // that polling goes on behind the panel.
        const std::size_t polls = Sent("/heart/room").size();
        Wait(3);
        EXPECT_EQ(Sent("/heart/room").size(), polls);
        Tap("OnClickReturn");
        Wait(0.5);
        EXPECT_TRUE(IsBackAtTheMatchScreen());
    }
}

TEST_F(InvitationTest, LateRepliesToTheWaitStartOneGame) {
    InviteAndWait();
    Answer("/heart/room", Room(2));
    Answer("/uploadScore", Room(2));
    // About one poll a second goes out, so several are unanswered by the release. Each then
    // reports a started game, but only the first may open a match and count as an invitation.
    Hold("/heart/room");
    Wait(3);
    Release("/heart/room");
    AwaitMatch();
    EXPECT_EQ(Events("BattlePage").size(), 1U);
    EXPECT_EQ(Prefs::GetString("PvpInviteToday"), "20250312-1");
}

TEST_F(InvitationTest, AReplyAfterACancelStartsNoGame) {
    InviteAndWait();
    Answer("/heart/room", Room(2));
    // One poll is under way when the player cancels, and its reply says that the game has begun.
    // It must be ignored, and the room must still be told of the refusal.
    Hold("/heart/room");
    Wait(1);
    Tap("OnClickConfirm");
    Release("/heart/room");
    Wait(5);
    EXPECT_TRUE(IsBackAtTheMatchScreen());
    EXPECT_EQ(Sent("/heart/room").size(), 1U);
    EXPECT_EQ(Sent("/notice/refuse").at(0)["unionId"], PlayerId());
}

TEST_F(InvitationTest, ANoticeLeavesAfterAFailedAnswerAndWhenASearchBegins) {
    OpenMatchScreen();
    ClaimFreeTickets();
    for (const auto& [code, term] :
         {std::pair{5003, "Pvp/InviteRoomBegun"}, {5007, "Pvp/InviteRoomNoexist"}}) {
        // Each refusal closes the notice, so every round needs a fresh invitation.
        ReceiveInvitation();
        Refuse("/notice/accept", code);
        Tap("Accept");
        Wait(0.5);
        EXPECT_TRUE(ShowsTerm(term));
        EXPECT_FALSE(IsOpen("PvpInviteNotice"));
    }
    // A room without an id cannot be joined, so no invitation was accepted.
    ExpectError("the room has no id");
    ReceiveInvitation();
    Answer("/notice/accept", Room(2, {{"roomId", ""}}));
    Tap("Accept");
    Wait(0.5);
    EXPECT_TRUE(ShowsTerm("Pvp/ConnectError"));
    EXPECT_FALSE(IsOpen("PvpInviteNotice"));
    EXPECT_TRUE(Events("AcceptFriendPvp").empty());

    Wait(2);
    ReceiveInvitation();
    Wait(0.3);
    Look("pvp-notice");
    // Here the notice is not answered at all; starting a search has to remove it.
    Tap("StartRandomMatch");
    Wait(0.5);
    EXPECT_FALSE(IsOpen("PvpInviteNotice"));
}

TEST_F(InvitationTest, AnUnansweredNoticeStaysAboveWhatOpensAfterIt) {
    GoHome();
    ReceiveInvitation();
    // Opens the match screen and then the invite dialog over it. Accept must stay pressable after
    // both, not merely visible.
    for (const char* opener : {"ShowPvp", "StartFriendPk"}) {
        Tap(opener);
        Wait(0.5);
        EXPECT_TRUE(FindPressable("Accept")) << opener;
    }
}

TEST_F(InvitationTest, ADeepNameInTheNoticeKeepsClearOfItsButtons) {
    OpenMatchScreen();
    Json inviter = Friend();
    inviter["nickname"] = "ཀྵྨྱཱ";
    Answer("/heart/notice", inviter);
    ASSERT_TRUE(WaitUntil([] { return FindPressable("Accept"); }));
    Wait(0.5);
    Look("pvp-notice-deep-name");
    // World y grows upwards, so min.y is the lowest ink of the text. It has to lie above the top
    // edge of both buttons, even with marks stacked far below the line.
    const float inkBottom = InkOf(FindVisible("m_text")->Get<Text>()).min.y;
    for (const char* button : {"m_refuseBtn", "m_acceptBtn"})
        EXPECT_GT(inkBottom, FindVisible(button)->WorldRect().max.y) << button;
}

TEST_F(InvitationTest, AcceptingDuringADailyGameEndsItAndTheHomePanelComesBack) {
    GoHome();
    Tap("ShowChallenge");
    Tap("OnClickUndo");
    Wait(0.5);
    // Makes sure that a daily game is really running, or its end below would prove nothing.
    ASSERT_TRUE(FindVisible("gameItemPanel"));
    AcceptAndPlay();
    EXPECT_FALSE(FindVisible("gameItemPanel"));
    EXPECT_EQ(Events("AcceptFriendPvp").size(), 1U);

    // Three ticks are answered at once, and the match screen is made only by the return.
    Answer("/uploadScore", Room(4, {{"winnerUnionId", {PlayerId()}}}));
    Hold("/uploadScore");
    Wait(3.2);
    Release("/uploadScore");
    AwaitResult("PvpSuccessPanel");
    EXPECT_EQ(Events("BattleResultPage").size(), 1U);
    EXPECT_EQ(Prefs::GetInt("PvpInviteWin"), 1);
    // Ticket changes go to "/record", so none there means that the invited player paid no ticket.
    EXPECT_TRUE(Sent("/record").empty());

    // Leaves by way of the match screen and opens a daily game again, to show that no match
    // content is left on the home panel.
    Tap("PvpSuccessPanel(Clone)/closeBtn");
    Tap("PvpPanel(Clone)/backBtn");
    Tap("ShowChallenge");
    Wait(0.5);
    EXPECT_FALSE(FindVisible("pvpContent"));
    EXPECT_TRUE(FindPressable("returnBtn"));
}

TEST_F(InvitationTest, ARoomWithoutTheInviterOffersTheWayBack) {
    GoHome();
    Tap("ShowChallenge");
    ReceiveInvitation();
    // The room has begun but lists only the player, so there is no opponent and the panel has to
    // offer a return.
    Answer("/notice/accept", Room(2, {{"userInfoMap", {{PlayerId(), Json::object()}}}}));
    Tap("Accept");
    Tap("OnClickReturn");
    Wait(0.5);
    EXPECT_TRUE(FindPressable("ShowPvp"));
}

TEST_F(InvitationTest, EveryEndOfTheRoomLeadsOutOfTheMatch) {
    OpenMatchScreen();
    // Pairs the last room with the popup it must open. A winner list naming the friend is a loss,
    // null is a draw, and an own win with rewardStatus 1 opens the time panel. An empty name
    // stands for the rooms that give an error and no result.
    const std::pair<Json, std::string> ends[] = {
        {Room(4, {{"winnerUnionId", {"friend"}}}), "PvpFailPanel"},
        {Room(4, {{"winnerUnionId", nullptr}}), "PvpEqualityPanel"},
        {Room(4, {{"winnerUnionId", {PlayerId()}}, {"rewardStatus", 1}}), "PvpTimePanel"},
        {Room(1), ""},
        {Room(5), ""},
    };
    for (const auto& [room, popup] : ends) {
        SCOPED_TRACE(JsonText(room));
        AcceptAndPlay();
        EXPECT_EQ(TextOf("time"), "15:00");
        // Status 3 alone must not end the match; the table stays until a final room arrives.
        Answer("/uploadScore", Room(3));
        Wait(2.5);
        ASSERT_TRUE(GameTable::Live());

        Answer("/uploadScore", room);
        Wait(1);
        if (popup.empty()) {
            EXPECT_TRUE(ShowsTerm("Pvp/ConnectError"));
        } else {
            AwaitResult(popup);
            Look("pvp-friend-" + popup);
            Tap(popup + "(Clone)/closeBtn");
            Wait(0.5);
        }
        EXPECT_TRUE(IsBackAtTheMatchScreen());
    }
    // Zero even though one round named the player as winner: a win with rewardStatus 1 is not
    // counted.
    EXPECT_EQ(Prefs::GetInt("PvpInviteWin"), 0);
}

TEST_F(InvitationTest, AGiveUpShowsItsResultUnlessThePlayerHasMovedOn) {
    OpenMatchScreen();
    AcceptAndPlay();
    GiveUp();
    AwaitResult("PvpFailPanel");
    EXPECT_EQ(Sent("/uploadScore").back()["giveUp"], true);
    Tap("Replay");
    Tap("m_closeBtn");

    AcceptAndPlay();
    Hold("/uploadScore");
    GiveUp();
    // The player goes off to a daily game while the give-up is unanswered. The late reply must
    // neither end that game nor open a second result.
    Tap("PvpPanel(Clone)/backBtn");
    Tap("ShowChallenge");
    Release("/uploadScore");
    Wait(1);
    EXPECT_TRUE(GameTable::Live());
    EXPECT_EQ(Events("BattleResultPage").size(), 1U);
}

}  // namespace
}  // namespace tuppo
