/*
 * Plays invited matches between two running games that share one server, and compares what each of
 * them shows. A test connects both games, then calls Invite and AcceptAndBegin, and from there
 * scores pass from one to the other through the server. Since neither clock moves the other, a
 * change needs two waits: first in the game that sends it, then in the game that has to fetch it.
 * The guest is read and tapped by node name through DrivenGame.
 */
#include <csignal>

#include "core/table/GameTable.h"
#include "engine/store/Prefs.h"
#include "journeys/pvp/MatchTest.h"
#include "support/game/DrivenGame.h"
#include "support/game/TablePlayer.h"

namespace tuppo {
namespace {

/// Two games and one server. The test's own game invites, and the guest runs in a process of its own.
///
/// Each game has its own virtual clock, so the guest stands still unless it is told to wait.
class FriendMatchTest : public MatchTest {
protected:
    void MeetOnTheGamesOwnServer() {
        // Set before either game connects, because one game is silent for as long as the test
        // advances only the other.
        scenario.server.matches->silenceSeconds = 1000;
        OpenMatchScreen();
        StartGuest(Server().WriteClientSettings());
    }

    void StartGuest(const std::filesystem::path& settings) {
        // The guest gets a folder of its own, so its stored data stays apart from the host's.
        // "--now" takes seconds, hence the division of kStartMillis by 1000.
        guest.emplace(folder / "guest",
                      std::vector<std::string>{"--settings", settings, "--seed", "2", "--now",
                                               std::to_string(kStartMillis / 1000)});
        guest->Wait(5);
        // Closing one popup may bring up the next, so it looks again after each until no close
        // button is left to cover ShowPvp.
        while (!guest->Find("closeBtn").is_null()) {
            guest->Tap("closeBtn");
            guest->Wait(0.6);
        }
        guest->Tap("ShowPvp");
    }

    // Find gives null for a node that is not there, and at() then throws, so a missing text cannot
    // pass as an empty one.
    std::string GuestText(std::string_view name) { return guest->Find(name).at("text"); }

    void Invite() {
        // Tickets come first, as an invitation cannot be sent without one.
        ClaimFreeTickets();
        Tap("StartFriendPk");
        Tap("m_nameInputArea");
        screen.Type(GuestText("idTxt"));
        Tap("StartFirendMatch");
        Wait(2.5);
        // The host's wait above sends the invitation; only this one lets the guest fetch and show
        // it.
        guest->Wait(2);
    }

    void AcceptAndBegin() {
        guest->Tap("Accept");
        guest->Wait(5.5);
        AwaitMatch();
    }

    /// Taps free cards until a triple or a full bar has changed the guest's score.
    void LetTheGuestScore() {
        for (int taps = 0; taps < 20 && GuestText("playerScoreText") == "0"; ++taps) {
            // Fetched anew for every tap, since taking a card can free others. The array needs a
            // name of its own because card refers into it.
            const Json cards = guest->Request({{"do", "table"}})["cards"];
            const Json& card =
                *std::ranges::find_if(cards, [](const Json& each) { return each["free"] == true; });
            guest->Request({{"do", "tap"}, {"x", card["x"]}, {"y", card["y"]}});
            guest->Wait(1);
        }
        // Gives the guest time to upload the score that ended the loop.
        guest->Wait(1);
    }

    void ExpectGuestToEndCleanly() {
        // Has to be asked before Finish, while the process can still reply.
        EXPECT_EQ(guest->Request({{"do", "stats"}})["uncaught"], 0);
        EXPECT_EQ(guest->process.Finish(), 0);
    }

    // Empty until StartGuest has run; the other helpers use it without checking.
    std::optional<DrivenGame> guest;
};

TEST_F(FriendMatchTest, ARefusedInvitationCostsNothingAndCanBeSentAgain) {
    MeetOnTheGamesOwnServer();
    Invite();
    Look("pvp-waiting");
    EXPECT_THAT(GuestText("m_text"), ::testing::HasSubstr(TextOf("playerName")));

    guest->Tap("Refuse");
    guest->Wait(2);
    EXPECT_TRUE(guest->Find("m_text").is_null());
    Wait(1.1);
    Look("pvp-refused");
    EXPECT_TRUE(ShowsTerm("Pvp/InviteMatchFail"));
    // The free claim gave 3 tickets, and the refused invitation took none of them.
    EXPECT_EQ(TextOf("ticketCountTxt"), "3");

    // Confirming on the failed wait sends the same invitation again, without typing the id.
    Tap("OnClickConfirm");
    Wait(0.1);
    guest->Wait(2);
    AcceptAndBegin();
    guest->Tap("pvpSettingBtn");
    guest->Tap("Giveup");
    guest->Wait(1);
    EXPECT_FALSE(guest->Find("PvpFailPanel(Clone)").is_null());
    AwaitResult("PvpSuccessPanel");
    ExpectGuestToEndCleanly();
}

TEST_F(FriendMatchTest, BothSeeEachOthersScoreAndTheSameResultAfterTenMaps) {
    MeetOnTheGamesOwnServer();
    Invite();
    AcceptAndBegin();
    LetTheGuestScore();
    const std::string guestScore = GuestText("playerScoreText");
    ASSERT_NE(guestScore, "0");

    TablePlayer player(screen);
    // Wins maps 1 to 9, and the counter already names the next map, so after the first win it
    // reads "2/10". The tenth win stands after the loop because it ends the match.
    for (int map = 1; map < 10; ++map) {
        ASSERT_TRUE(player.Win());
        Wait(1.5);
        guest->Wait(1.1);
        EXPECT_EQ(TextOf("mapCountObj/Text"), fmt::format("{}/10", map + 1));
        EXPECT_EQ(GuestText("opponentScoreText"), TextOf("playerScoreText"));
    }
    Look("pvp-friend-match");
    // The guest has only waited since its score was noted, so the host must still show that same
    // value.
    EXPECT_EQ(TextOf("opponentScoreText"), guestScore);
    ASSERT_TRUE(player.Win());

    AwaitResult("PvpSuccessPanel");
    guest->Wait(1.5);
    EXPECT_FALSE(guest->Find("PvpFailPanel(Clone)").is_null());
    EXPECT_EQ(GuestText("opponentScore"), TextOf("playerScore"));
    EXPECT_EQ(GuestText("playerScore"), TextOf("opponentScore"));
    EXPECT_EQ(Prefs::GetInt("PvpInviteWin"), 1);
    // One of the 3 free tickets paid for the match.
    EXPECT_EQ(TextOf("ticketCountTxt"), "2");
    EXPECT_EQ(TextOf("inviteCountTxt"), "(1/5)");
    EXPECT_EQ(Server().RefusedCount(), 0);
    ExpectGuestToEndCleanly();
}

TEST_F(FriendMatchTest, BothGetOutWhenTheServerStopsInMidMatch) {
    const std::filesystem::path serverDir = folder / "server";
    ChildProcess server("pelltuppo-server", {"--data-dir", serverDir}, folder / "server.log");
    // Blocks until the server has printed its first line, so it is up before its settings file is
    // used.
    ASSERT_TRUE(server.ReadLine());
    options.settingsFile = serverDir / "client-settings.json";
    OpenMatchScreen();
    StartGuest(options.settingsFile);
    Invite();
    AcceptAndBegin();
    TablePlayer(screen).Take(12);
    Wait(2);
    guest->Wait(1.1);
    EXPECT_EQ(GuestText("opponentScoreText"), TextOf("playerScoreText"));

    ExpectError("/heart/uploadScore");
    AllowError("http://127.0.0.1");
    server.Signal(SIGTERM);
    // The server must be gone before the guest gives up, or the request might still be answered.
    ASSERT_EQ(server.Finish(), 0);

    guest->Tap("pvpSettingBtn");
    guest->Tap("Giveup");
    guest->Wait(1);
    EXPECT_TRUE(guest->Shows("The connection failed"));
    EXPECT_EQ(guest->Find("StartRandomMatch")["hit"], true);
    ExpectGuestToEndCleanly();

    // A match lasts 15 minutes, or 900 seconds. After 880 more the host is still playing without a
    // server, and the rest runs out within the next 20.
    Wait(880);
    ASSERT_TRUE(GameTable::Live());
    ASSERT_TRUE(WaitUntil([] { return !GameTable::Live(); }, 20));
    Wait(0.3);
    EXPECT_TRUE(ShowsTerm("Pvp/ConnectError"));
    EXPECT_TRUE(FindPressable("StartRandomMatch"));
}

}  // namespace
}  // namespace tuppo
