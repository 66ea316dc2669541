/*
 * Checks the match screen: its ranking, the tickets and their daily limits, the popups, the end of
 * the season and the start of a search. The ranking and the ticket balance are fetched when the
 * screen opens, so a test changes an answer and then calls Reopen to see it. Claims, spends and
 * refunds all go through "/record", which is why that route is held or refused to test failures
 * and late replies. Daily counts are stored in Prefs as day and count, and a test can seed them
 * before the screen reads them.
 */
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "journeys/pvp/MatchTest.h"
#include "shell/player/UserDataController.h"
#include "shell/popups/PopUpManager.h"
#include "standins/device/LocalClipboard.h"

namespace tuppo {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;

constexpr std::int64_t kDayMillis = 86'400'000;

class MatchScreenTest : public MatchTest {
protected:
    // The rank is 7 for every row, whatever its place. A list row that shows "4" must therefore
    // have taken it from its position, while selfRank shows the 7 itself.
    static Json Row(const std::string& name, int wins, int skinId = 3, const std::string& gift = "") {
        return {{"unionId", name},  {"nickname", name},     {"rank", 7},
                {"skinId", skinId}, {"successCount", wins}, {"rewardLabel", gift}};
    }

    // Leaves and enters again, because the screen asks the server for its data only on opening.
    void Reopen() {
        Tap("PvpPanel(Clone)/backBtn");
        Tap("ShowPvp");
        Wait(0.2);
    }

    static Node& List() { return *FindVisible("Viewport/content"); }

    /// The ticket records so far, as "free 3" or "play -1".
    std::vector<std::string> TicketChanges() {
        std::vector<std::string> changes;
        // The defaults keep a record with a missing field in the list as an odd entry, where the
        // comparison will show it, instead of throwing.
        for (const Json& record : Sent("/record"))
            changes.push_back(fmt::format("{} {}", record.value("actionCode", ""), record.value("count", 0)));
        return changes;
    }
};

TEST_F(MatchScreenTest, ShowsTheRankingThePlayersIdAndTheRules) {
    // Four invitations from the day before: opening the screen has to store the new day with a
    // count of 0, not carry the 4 over.
    Prefs::SetString("PvpInviteToday", "20250311-4");
    OpenMatchScreen();
    Look("pvp-screen");
    EXPECT_GT(List().ChildCount(), 3);
    EXPECT_TRUE(Shows(TextOf("firstNickName")));
    EXPECT_EQ(Sent("/matchRank").at(0)["pageSize"], 100);
    // Shown when the server gives no rank for the player.
    EXPECT_EQ(TextOf("selfRank"), "999+");
    EXPECT_EQ(TextOf("inviteCountTxt"), "(0/5)");
    EXPECT_EQ(Prefs::GetString("PvpInviteToday"), "20250312-0");

    Tap("OnClickCopy");
    // Only the first eight characters of the id are copied, the same ones that the screen shows.
    EXPECT_EQ(standins::LocalClipboard::Copied(), PlayerId().substr(0, 8));
    EXPECT_EQ(TextOf("idTxt"), PlayerId().substr(0, 8));
    Wait(2.5);

    Tap("ShowGift");
    EXPECT_THAT(SpriteOf("Reward/Image"), ::testing::StartsWith("Textures/Pvp/invite-pvp-gift-"));
    Look("pvp-screen-gift");
    Tap("StartRule");
    Wait(0.5);
    Look("pvp-rules");
    EXPECT_TRUE(ShowsTerm("Pvp/RuleScore"));
}

TEST_F(MatchScreenTest, AShortEmptyOrFailedRankingKeepsWhatWasShown) {
    // Set before the screen opens, because the country decides how many rows are asked for: 200
    // here, 100 in the test above.
    scenario.server.country = "KR";
    Answer("/matchRank", {{"rankingData", Json::array()}});
    OpenMatchScreen();
    Look("pvp-screen-empty");
    EXPECT_EQ(Sent("/matchRank").at(0)["pageSize"], 200);

    // The second name looks like a placeholder and a tag, and must be shown as typed. Skin 999
    // does not exist, so its picture falls back to tuppo0, while skin 3 gives tuppo3.
    Answer("/matchRank",
           {{"rankingData", {Row("Ann", 9), Row("{count}<b>", 8, 999)}}, {"myRank", Row("me", 2)}});
    Reopen();
    EXPECT_EQ(TextOf("secondNickName"), "{count}<b>");
    EXPECT_THAT(SpriteOf("firstTuppo"), EndsWith("tuppo3"));
    EXPECT_THAT(SpriteOf("secondTuppo"), EndsWith("tuppo0"));
    EXPECT_EQ(TextOf("Rank/Text"), "2");
    EXPECT_EQ(TextOf("selfRank"), "7");

    // One row replaces only the first place; the second keeps its old name. The reply has no
    // myRank, so the own rank goes back to "999+".
    Answer("/matchRank", {{"rankingData", Json::array({Row("Bo", 11)})}});
    Reopen();
    EXPECT_EQ(TextOf("firstNickName"), "Bo");
    EXPECT_EQ(TextOf("secondNickName"), "{count}<b>");
    EXPECT_EQ(TextOf("selfRank"), "999+");

    // An empty ranking leaves Bo's row in place but still updates the player's own rank to 7. The
    // refusal after it changes neither.
    Answer("/matchRank", {{"rankingData", Json::array()}, {"myRank", Row("me", 2)}});
    Reopen();
    Refuse("/matchRank", 4000);
    Reopen();
    EXPECT_EQ(List().ChildCount(), 1);
    EXPECT_EQ(TextOf("selfRank"), "7");
}

TEST_F(MatchScreenTest, DeepNamesKeepClearOfTheTextsUnderThem) {
    const char* names[] = {"ཀྵྨྱཱ", "ꦱꦸꦒꦶꦪꦺꦴ", "སྒྲུབ་པ", "བློ་བཟང་རྒྱུད", "ꦱꦸꦒꦶ ཀྵྨྱཱ"};
    Json rows = Json::array();
    for (int i = 0; i < std::ssize(names); ++i) rows.push_back(Row(names[i], 20 - i));
    Answer("/matchRank", {{"rankingData", rows}, {"myRank", Row(names[1], 2)}});
    OpenMatchScreen();
    // The nickname is read when the screen opens, so it is set first and shown by the Reopen
    // below.
    UserDataController::Instance().SetUserNickName(names[0]);
    Reopen();
    ASSERT_EQ(TextOf("nicknameTxt"), names[0]);
    std::vector<std::pair<const Node*, const Node*>> places = {
        {FindVisible("nicknameTxt"), FindVisible("idTxt")},
        {FindVisible("firstNickName"), FindVisible("firstWin")},
        {FindVisible("secondNickName"), FindVisible("secondWin")},
        {FindVisible("thirdNickName"), FindVisible("thirdWin")},
        {FindVisible("selfNickName"), FindVisible("selfWin")}};
    for (const Node* row : List().Children()) {
        if (row->IsActive()) places.emplace_back(&row->At("NickName"), &row->At("Win"));
    }
    Look("deep-match");
    // Five fixed places and one row for each of the five names. The count guards the loop below,
    // which would pass unnoticed if rows were missing.
    ASSERT_EQ(places.size(), 10);
    for (const auto& [name, under] : places) {
        // Compares the lowest ink of the name with the top edge of the text below it; the node's
        // path tells which place failed.
        EXPECT_GT(InkOf(name->Get<Text>()).min.y, under->WorldRect().max.y) << name->Path();
    }
}

TEST_F(MatchScreenTest, TheTotalWinsPopupListsFromTheFourthPlace) {
    OpenMatchScreen();
    // Scripted after the screen has opened, because the popup sends a request of its own.
    Answer("/matchRank", {{"rankingData", {Row("A", 9), Row("B", 8), Row("C", 7), Row("D", 6, 1, "1")}}});
    PopUpManager::Instance().ShowPvpTotalWinPanel();
    Wait(0.5);
    Look("pvp-total-wins");
    EXPECT_EQ(Sent("/matchRank").back()["pageSize"], 99);
    EXPECT_EQ(TextOf("thirdNickName"), "C");
    // Four rows came in and the first three have fixed places, so only D is left for the list, as
    // number 4.
    EXPECT_EQ(List().ChildCount(), 1);
    EXPECT_EQ(TextOf("Rank/Text"), "4");
    // D's row carries a gift label, yet this popup must not offer it.
    EXPECT_FALSE(FindPressable("ShowGift"));
}

TEST_F(MatchScreenTest, AfterTheSeasonNothingStartsAndTheOwnGiftOpens) {
    // Switched off before the screen opens, so the screen learns of the ended season from its
    // first data.
    scenario.server.matches->playable = false;
    OpenMatchScreen();
    // The own row carries the player's real id and the label "2", which has to lead to the picture
    // that ends in "gift-2".
    Answer("/matchRank",
           {{"rankingData", Json::array({Row("Ann", 9)})}, {"myRank", Row(PlayerId(), 5, 0, "2")}});
    Reopen();
    Look("pvp-screen-ended");
    EXPECT_THAT(SpriteOf("friendBtn"), EndsWith("disable"));

    Tap("StartRandomMatch");
    Tap("StartFriendPk");
    Wait(0.5);
    EXPECT_TRUE(ShowsTerm("Pvp/End"));
    // Both start buttons only tell that the season is over; neither may open its panel.
    EXPECT_FALSE(IsOpen("PvpTicketPanel") || IsOpen("PvpInvitePanel"));

    Tap("self/Gift");
    Wait(2.5);
    Look("pvp-gift");
    EXPECT_EQ(TextOf("mId"), "ID:" + PlayerId().substr(0, 8));
    EXPECT_THAT(SpriteOf("mTwRewardImg"), EndsWith("gift-2"));
    Tap("mAlertView/closeBtn");
    Wait(0.3);
    EXPECT_FALSE(IsOpen("PvpInviteReward"));
}

TEST_F(MatchScreenTest, TicketsComeFreeForAVideoAndForAShare) {
    OpenMatchScreen();
    Tap("StartRandomMatch");
    // Together with the wait below, this puts the hint between 2.5 and 3.5 seconds after the panel
    // opens.
    Wait(2.5);
    EXPECT_FALSE(FindVisible("handView"));
    Wait(1);
    EXPECT_TRUE(FindVisible("handView"));
    Look("pvp-tickets");
    Tap("GetFreeTicket");
    Wait(0.5);
    EXPECT_EQ(TextOf("ticketCountTxt"), "3");
    EXPECT_FALSE(IsOpen("PvpTicketPanel") || IsOpen("PvpMatchPanel"));
    EXPECT_EQ(Prefs::GetString("PvpTicketTodayFree"), "20250312-1");

    // Sets the balance to 0 at the next opening, so that starting a match leads to the ticket
    // panel again instead of a search.
    Answer("/query", {{"count", 0}});
    Reopen();
    Tap("StartRandomMatch");
    // The free claim is already used today, so this tap must send nothing; the records at the end
    // hold a single "free 3".
    Tap("GetFreeTicket");
    Tap("GetRewardAdTicket");
    // A video closed before its end grants no ticket, and the claim can be tried again.
    CloseVideoEarly();
    Look("pvp-tickets-claimed");
    Tap("GetRewardAdTicket");
    // The video already open still plays to its end, but no other will follow, so the next claim
    // has to go by way of sharing.
    Ads().ready = false;
    WatchVideo();
    Wait(0.5);
    EXPECT_EQ(TextOf("ticketCountTxt"), "1");
    EXPECT_EQ(Events("reward_ad_show").at(0)["scene"], "scene_pvp_ticket");

    Reopen();
    Tap("StartRandomMatch");
    Tap("GetRewardAdTicket");
    Tap("shareCopy");
    Wait(0.6);
    EXPECT_EQ(Prefs::GetString("PvpTicketTodayAd"), "20250312-2");
    // The shared ticket is recorded as "ad 1" too and uses up the same daily count, which is why 2
    // is stored above.
    EXPECT_THAT(TicketChanges(), ElementsAre("free 3", "ad 1", "ad 1"));
    EXPECT_EQ(Server().RefusedCount(), 0);
}

TEST_F(MatchScreenTest, ARefusedClaimStoresNothingAndMidnightBringsNewClaims) {
    // Six claims use up the day's allowance, so the button shows "(0)" and opens no video.
    Prefs::SetString("PvpTicketTodayAd", "20250312-6");
    OpenMatchScreen();
    Tap("StartRandomMatch");
    Tap("GetRewardAdTicket");
    Wait(0.5);
    EXPECT_FALSE(IsAdOpen());
    EXPECT_THAT(TextOf("m_adBtnText"), EndsWith("(0)"));

    for (const auto& [code, term] : {std::pair{100002, "Pvp/TodayReceived"}, {4000, "Pvp/ConnectError"}}) {
        Refuse("/record", code);
        Tap("GetFreeTicket");
        Wait(0.5);
        EXPECT_TRUE(ShowsTerm(term));
    }
    // A refused claim must not be stored, or the player would lose the free tickets of that day.
    EXPECT_FALSE(Prefs::HasKey("PvpTicketTodayFree"));
    EXPECT_EQ(TextOf("ticketCountTxt"), "0");

    Restore("/record");
    // Moves the clock one day on while the panel stays open. The text must go from "(0)" to "(6)"
    // by itself, and the next claim is stored as the first of the new day.
    Clock::SetVirtualNow(kStartMillis + kDayMillis);
    Wait(1.1);
    EXPECT_THAT(TextOf("m_adBtnText"), EndsWith("(6)"));
    Tap("GetRewardAdTicket");
    WatchVideo();
    EXPECT_EQ(Prefs::GetString("PvpTicketTodayAd"), "20250313-1");
}

TEST_F(MatchScreenTest, ALateGrantCountsAndLeavesTheNextPopupOpen) {
    OpenMatchScreen();
    Tap("StartRandomMatch");
    // The grant is still unanswered when the player closes the ticket panel and opens the rules.
    // When it arrives it has to add the 3 tickets without closing the popup that is open now.
    Hold("/record");
    Tap("GetFreeTicket");
    Tap("PvpTicketPanel(Clone)/closeBtn");
    Tap("StartRule");
    Release("/record");
    Wait(1);
    EXPECT_EQ(TextOf("ticketCountTxt"), "3");
    EXPECT_TRUE(IsOpen("PvpRulePanel"));
}

TEST_F(MatchScreenTest, OneSpendIsInFlightAndACancelledSearchIsRefundedOnce) {
    OpenMatchScreen();
    ClaimFreeTickets();
    Hold("/record");
    Tap("StartRandomMatch");
    // The first spend is unanswered, so the second tap must not cost another ticket: 3 - 1 leaves
    // 2.
    Tap("StartRandomMatch");
    Release("/record");
    EXPECT_EQ(TextOf("ticketCountTxt"), "2");

    Wait(0.35);
    EXPECT_EQ(Audio::CurrentMusic(), "");
    // Kept as a reference so that both taps hit the same button, even if the first makes it
    // impossible to find again.
    const Node& cancel = *FindPressable("OnClickConfirm");
    Tap(cancel);
    Tap(cancel);
    Wait(5);
    // Two cancels, one refund: the balance returns to 3 and not to 4.
    EXPECT_THAT(TicketChanges(), ElementsAre("free 3", "play -1", "play 1"));
    EXPECT_EQ(TextOf("ticketCountTxt"), "3");
    EXPECT_TRUE(Events("BattlePage").empty());
    EXPECT_THAT(Audio::CurrentMusic(), EndsWith("home-bgm"));

    // Polling for invitations has to be running again after the cancel, so the count must grow
    // within two seconds.
    const std::size_t polls = Sent("/heart/notice").size();
    Wait(2);
    EXPECT_GT(Sent("/heart/notice").size(), polls);
}

TEST_F(MatchScreenTest, NoSearchOpensForASpendThatFailsOrThatThePlayerLeftBehind) {
    OpenMatchScreen();
    ClaimFreeTickets();
    Refuse("/record", 100001);
    Tap("StartRandomMatch");
    Wait(0.5);
    EXPECT_TRUE(ShowsTerm("Pvp/ConnectError"));
    EXPECT_EQ(TextOf("ticketCountTxt"), "3");

    Restore("/record");
    // The player leaves before the spend is answered. Its success must then open no search, and
    // the balance must be back at 3 when the screen is opened again.
    Hold("/record");
    Tap("StartRandomMatch");
    Tap("PvpPanel(Clone)/backBtn");
    Release("/record");
    Wait(0.5);
    EXPECT_FALSE(IsOpen("PvpMatchPanel"));
    Tap("ShowPvp");
    Wait(0.2);
    EXPECT_EQ(TextOf("ticketCountTxt"), "3");
}

}  // namespace
}  // namespace tuppo
