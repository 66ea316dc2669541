/*
 * Plays whole games from the home screen, through buttons and controller calls, and checks what is
 * shown, which events are logged and which requests go out. Scenario settings are made before
 * GoHome, while replies can be held later, so that a test acts with an answer still on its way and
 * then releases it. The waits are part of the checks, because panels, announcements and level
 * changes come some time after the call that causes them. Controller and screen are singletons, so
 * after a new start they speak for the new game.
 */
#include "activities/ZubActivityManager.h"
#include "core/GameController.h"
#include "core/screen/GameMain.h"
#include "core/screen/GameSucessPanel.h"
#include "engine/base/Clock.h"
#include "engine/store/Prefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "modes/crazy/CrazyThirdManager.h"
#include "modes/ranking/RankingController.h"
#include "shell/player/SkinController.h"
#include "shell/player/UserDataController.h"
#include "support/game/PlayTest.h"

namespace tuppo {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// 86,400,000 milliseconds, which still fits the int the product is worked out in; 25 days or more
// written this way would overflow before the widening.
constexpr std::int64_t kDayMillis = 24 * 60 * 60 * 1000;

class GameScreen : public PlayTest {
protected:
    static GameController& Controller() { return GameController::Instance(); }

    /// Passes the level as the developer's button does.
    void Pass() {
        GameMain::Instance().OnClickTestArea();
        // Leaves time for the next level or the result to come up. A test that needs the moment in
        // between calls OnClickTestArea itself and runs a single frame.
        Wait(0.6);
    }

    // A daily game has two levels: the first pass leads to the second level, the second pass to
    // the result.
    void WinDaily() {
        StartDaily();
        Pass();
        Pass();
    }

    /// Presses one button, and the other while the first one's panel is still closing.
    void TapBoth(std::string_view first, std::string_view second) {
        // Looked up before the first press, while the button can still be found; the second tap
        // then goes to that node without a search. The button must be pressable on entry, as the
        // pointer is dereferenced here.
        const Node& other = *FindPressable(second);
        Tap(first);
        Tap(other);
        Wait(0.6);
    }
};

TEST_F(GameScreen, StaysHiddenUntilAGameStartsAndAnnouncesStartAndReturn) {
    GoHome();
    std::vector<std::string> heard;
    const Scope listening;
    Controller().GameStateChangeSubject.Subscribe(listening,
                                                  [&](const std::string& text) { heard.push_back(text); });
    GameMain::Instance();
    // With no game running, stopping and giving up must announce nothing and leave the screen
    // hidden.
    Controller().StopGame();
    Controller().GiveUp();
    Wait(0.5);
    EXPECT_FALSE(GameMain::Instance().GetNode().IsActive());
    EXPECT_THAT(heard, SizeIs(0));

    Controller().StartGame(Mode::ADVENTRUE_HARD, kCrazyThirdLevel, false);
    AwaitLevel(1);
    Look("game-adventure");
    EXPECT_LE(screen.CountDrawCalls(), 12);
    EXPECT_TRUE(ShowsTerm("Adventure/HardMode"));
    EXPECT_EQ(Events("level_enter").at(0)["level_id"], "1");
    EXPECT_FALSE(ZubActivityManager::Instance().showEnable);

    Controller().GiveUp();
    Wait(0.1);
    // A tenth of a second after giving up, only the start has been heard. The return is announced
    // later, within the next half second.
    EXPECT_THAT(heard, ElementsAre(R"({"state":true,"mode":2})"));
    Wait(0.5);
    EXPECT_EQ(heard.back(), R"({"state":false,"mode":2})");
    EXPECT_TRUE(ZubActivityManager::Instance().showEnable);
    // Giving up an adventure brings no fail panel, yet the result is still uploaded as a failure.
    EXPECT_FALSE(FindVisible("AdventureFailPanel(Clone)"));
    const Json result = Sent("/upload").at(0);
    EXPECT_EQ(result["isSuccess"], false);
    EXPECT_EQ(result["rewardType"], "hard");
    EXPECT_EQ(result["skinId"], 1);
}

TEST_F(GameScreen, AFailedAdventureUploadIsNotTakenForBadLuck) {
    GoHome();
    FailRequests("/upload");
    Controller().StartGame(Mode::ADVENTRUE_EASY, 0, false);
    Pass();
    // The level was passed, so the success panel stays; the failed request only adds the network
    // message.
    EXPECT_TRUE(FindVisible("AdventureSuccessPanel(Clone)"));
    EXPECT_TRUE(ShowsTerm("network_error"));
}

TEST_F(GameScreen, AGameThatFollowsAtOnceIsNotAnnouncedAsOver) {
    GoHome();
    StartDaily();
    std::string last;
    const Scope listening;
    // Subscribed after the daily game has begun, so its start is not heard, and only the latest
    // message is kept.
    Controller().GameStateChangeSubject.Subscribe(listening, [&](const std::string& text) { last = text; });
    Controller().GiveUp();
    // Starts before the delayed announcement of the return is due. If that still went out, the
    // last message would have state false instead of the new game's true.
    Controller().StartGame(Mode::DEFAULT, 0, false);
    Wait(0.5);
    EXPECT_EQ(last, R"({"state":true,"mode":0})");
}

TEST_F(GameScreen, SettingsOpenedAtTheLastMomentGiveWayToTheResult) {
    GoHome();
    // After this game the result popup exists, so the settings will lie above it.
    Controller().StartGame(Mode::ADVENTRUE_EASY, 0, false);
    Pass();
    Tap("closeBtn");
    Wait(0.5);

    Controller().StartGame(Mode::ADVENTRUE_EASY, 0, false);
    Tap("OnClickSetting");
    Pass();
    // The settings were open when the level was passed. They must be gone, so that the next
    // closeBtn belongs to the result and leads home.
    EXPECT_FALSE(FindPressable("Giveup"));
    Tap("closeBtn");
    Wait(0.5);
    EXPECT_TRUE(FindPressable("StartEasyMode"));
}

TEST_F(GameScreen, TheReturnAndMenuButtonsTakeNoPressBetweenLevels) {
    scenario.server.blindBoxParty = {.days = {}};
    GoHome();
    StartDaily();
    // With the blind-box party on, the next level waits for the server to place its boxes.
    HoldReplies("/v2/activity/list");
    ASSERT_TRUE(player.Win());
    Wait(1);
    // The level is won but the held reply keeps the next one from starting, so there is no game
    // yet for the menu to act on.
    EXPECT_FALSE(FindPressable("OnClickSetting"));
    ReleaseReplies();
    AwaitLevel(1);
    EXPECT_TRUE(FindPressable("OnClickSetting"));
}

TEST_F(GameScreen, APosterThatComesDuringAnAdventureWaitsForTheNextStart) {
    scenario.server.poster = true;
    StartSession();
    // Holds back the picture only, so that it arrives once the adventure is running.
    HoldReplies("poster.png");
    GoHome();
    Controller().StartGame(Mode::ADVENTRUE_EASY, 0, false);
    ReleaseReplies();
    EXPECT_THAT(Events("PushReview"), SizeIs(0));
}

TEST_F(GameScreen, AChainKeepsItsMapAndItsToolStatesAcrossMidnight) {
    GoHome();
    StartDaily();
    const std::int64_t mapId = Controller().GetMapId();
    Level().AddItem(GameItemType::UnDo);
    Level().AddItem(GameItemType::Refresh);
    // Nothing has been taken yet, so this press must not use up the item: its badge still reads 1
    // in the next level. The refresh does take effect and stays used.
    Tap("undoBtn");
    Tap("refreshBtn");
    // Midnight passes between the two levels. A map chosen afresh by date would differ after the
    // pass, whereas the chain must keep the one it began with.
    Clock::SetVirtualNow(Clock::NowMillis() + kDayMillis);
    Pass();
    EXPECT_EQ(Controller().GetMapId(), mapId);
    EXPECT_EQ(TextOf("undoBtn/badge/Text"), "1") << "there was nothing to take back";
    EXPECT_FALSE(FindPressable("refreshBtn"));

    // A restart begins a new chain, so it takes the new day's map and resets the tools.
    GameMain::Instance().RestartGame(Mode::DEFAULT);
    EXPECT_NE(Controller().GetMapId(), mapId);
    EXPECT_EQ(TextOf("refreshBtn/badge/Text"), "+");
}

TEST_F(GameScreen, ALateCrazyThirdStartIsDroppedAndUntilThenThereIsNothingToGiveUp) {
    GoHome();
    HoldReplies("/third/start");
    Tap("ShowCrazyChallenge");
    Look("game-crazy-waiting");
    EXPECT_FALSE(FindPressable("undoBtn"));
    // Called directly because the button cannot be pressed. With the start reply held there is no
    // level yet, and both undo and giving up must do nothing.
    GameMain::Instance().OnClickUndo();
    Controller().GiveUp();
    EXPECT_FALSE(IsHome());
    EXPECT_FALSE(FindVisible("gameItemPanel"));

    Controller().StartGame(Mode::DEFAULT, 0, false);
    // The running level's id is noted before the reply is released; if the late crazy start took
    // over the table, the id would change.
    const std::string level = Level().uuid;
    ReleaseReplies();
    ASSERT_NE(CrazyThirdManager::Instance().RequestToken, "") << "the reply has come";
    EXPECT_EQ(Level().uuid, level);
    EXPECT_THAT(Sent("/addUserData"), SizeIs(0));
}

TEST_F(GameScreen, ALateReloadBetweenTheLevelsIsDropped) {
    scenario.server.blindBoxParty = {.days = {}};
    GoHome();
    StartDaily();
    HoldReplies("/activity/list");
    // One frame instead of Pass, to stop between the levels: the first is passed, but the held
    // reply keeps the level number at 0.
    GameMain::Instance().OnClickTestArea();
    screen.Frame();
    ASSERT_EQ(Level().level, 0);
    Controller().GiveUp();
    ReleaseReplies();
    EXPECT_FALSE(GameTable::Live());
    // Only the first level was entered. The released reply must not start the second one for a
    // game already given up.
    EXPECT_THAT(Events("level_enter"), SizeIs(1));
}

TEST_F(GameScreen, ANewGameClosesTheOffersOfTheLastAndIgnoresTheirAnswers) {
    scenario.ads.ready = false;
    GoHome();
    ReachSecondLevel();
    ASSERT_TRUE(player.Lose());
    Tap("confirmBtn");
    // The share opened for the lost game's revive is still waiting when the new game starts, so
    // the cancel below answers an offer nobody needs. It must neither bring up gameItemPanel nor
    // send a result.
    Controller().StartGame(Mode::DEFAULT, 0, false);
    Tap("CancelShare");
    Wait(0.6);
    EXPECT_FALSE(FindVisible("gameItemPanel"));
    EXPECT_THAT(Sent("/addUserData"), SizeIs(0));
}

TEST_F(GameScreen, AnOfferStopsTheClockAndACancelledShareGrantsNothing) {
    scenario.ads.ready = false;
    GoHome();
    StartDaily();
    Tap("pushBtn");
    Wait(20);
    // With no ad ready, confirming leads to a share, which is then cancelled.
    Tap("confirmBtn");
    Tap("CancelShare");
    Wait(5);
    EXPECT_EQ(Level().ItemStatus(GameItemType::Push), GameItemStatus::DontHave);
    // Of the 25 seconds waited, the 20 with the offer open do not count, which leaves about 5.
    EXPECT_NEAR(Level().GetDeltaTime(), 5, 1);
}

TEST_F(GameScreen, AHeartsReviveIsFreeAndLeavesTheOrdinaryOne) {
    GoHome();
    ReachSecondLevel();
    (*Level().items)[GameItemType::Revive] = GameItemStatus::Activity;
    ASSERT_TRUE(player.Lose());
    Wait(0.5);
    Look("game-revive-free");
    // Confirming comes first, so the revive stands and the press on the closing panel's other
    // button is ignored.
    TapBoth("confirmBtn", "cancleBtn");
    EXPECT_FALSE(IsAdOpen());
    EXPECT_EQ(Table().GetState(), GameTable::State::Playing);
    ASSERT_THAT(Events("revive"), SizeIs(1));
    EXPECT_EQ(Events("revive")[0]["activity"], "blindbox");

    ASSERT_TRUE(player.Lose());
    Wait(0.5);
    // The second loss still offers the ordinary revive, so the free one has not used it up.
    EXPECT_TRUE(FindVisible("shareIcon"));
}

TEST_F(GameScreen, AClosingPanelTakesNoMorePresses) {
    GoHome();
    ReachSecondLevel();
    ASSERT_TRUE(player.Lose());
    Wait(0.5);
    // The reverse order of the test above: the refusal comes first, so the late confirm must open
    // no ad.
    TapBoth("cancleBtn", "confirmBtn");
    EXPECT_FALSE(IsAdOpen());
    TapBoth("OnClickExit", "OnClickRestart");
    EXPECT_TRUE(IsHome());
    // A restart that slipped through after the exit would show up here as a count other than 0.
    EXPECT_FALSE(Prefs::GetInt("TryAgainCount"));
    EXPECT_THAT(Sent("/addUserData"), SizeIs(1));
}

TEST_F(GameScreen, AClearedOrBlankNicknameWaitsAndALongOneIsCut) {
    GoHome();
    WinDaily();
    Tap("OnClickSkin");
    // Spaces of any script and invisible joiners show nothing, as an empty name does.
    for (const char* blank : {"", "   ", "\u3000\u00A0", "\u200B\u200D"}) {
        Tap("nameInputArea");
        screen.Type(blank);
        Tap("OnClickChangeName");
        Wait(0.6);
        // A blank name holds back the result's upload and keeps the field open, so the next round
        // can type into it.
        EXPECT_THAT(Sent("/addUserData"), SizeIs(0)) << blank;
    }

    Tap("nameInputArea");
    screen.Type("<color=#FF0000>{0}{count}");
    Tap("OnClickChangeName");
    Wait(0.6);
    // The tag takes 15 units and {0} another 3, which makes exactly 18, so {count} is cut off.
    // Markup and placeholders are sent as plain text.
    EXPECT_EQ(Sent("/addUserData").at(0)["nickname"], "<color=#FF0000>{0}");
}

TEST_F(GameScreen, ANicknameIsSentAsTypedUpToTheLastWholeCharacterThatFits) {
    GoHome();
    WinDaily();
    Tap("OnClickSkin");
    Tap("nameInputArea");
    // The decomposed ë and the farmer come to 15 units; the conjunct would end at 21.
    screen.Type("Zoe\u0308👩‍🌾क्ष");
    Tap("OnClickChangeName");
    Wait(0.6);
    // An ASCII character counts 1 unit and every other UTF-16 code unit 2: Zoe 3, the combining
    // mark 2, the farmer 4 + 2 + 4, together 15. The conjunct's three code units add 6, and 21 is
    // over the limit of 18.
    EXPECT_EQ(Sent("/addUserData").at(0)["nickname"], "Zoe\u0308👩‍🌾");
    EXPECT_EQ(UserDataController::Instance().GetUserInfo().nickname, "Zoe\u0308👩‍🌾");
}

TEST_F(GameScreen, ANameWhoseFirstCharacterIsWiderThanTheRoomKeepsWhatFitsOfIt) {
    GoHome();
    WinDaily();
    Tap("OnClickSkin");
    // Each of these sequences is wider than 18 units alone: the cut falls between its characters, and a
    // joiner that it leaves at the end goes too.
    const std::pair<const char*, const char*> cases[] = {
        {"👨‍👩‍👧‍👦", "👨‍👩‍👧"},
        {"🧑🏻‍❤️‍🧑🏿", "🧑🏻‍❤️"},
        {"👩‍❤️‍💋‍👨", "👩‍❤️‍💋"},
        {"🏴󠁧󠁢󠁥󠁮󠁧󠁿", "🏴󠁧󠁢󠁥"},
        // Where whole characters fit, the cut stays between them.
        {"Ann👨‍👩‍👧‍👦", "Ann"},
        // Nor does it keep only the spaces before such a sequence.
        {" 👨‍👩‍👧‍👦", " 👨‍👩‍👧"},
        {"\u3000👨‍👩‍👧‍👦", "\u3000👨‍👩‍👧"},
        {"👨‍👩‍👧‍👦 Ozzy", "👨‍👩‍👧"},
    };
    for (const auto& [typed, kept] : cases) {
        Tap("nameInputArea");
        screen.Type(typed);
        // The cut is already made while typing, before the name is confirmed. For the family of
        // four, three people and two joiners take 16 units, the next joiner makes 18 and the
        // fourth person 22; the joiner left at the end is dropped, so 16 remain.
        EXPECT_EQ(FindVisible("nameInputArea")->Get<InputField>().GetText(), kept) << typed;
    }
    Look("win-family-name");
    Tap("OnClickChangeName");
    Wait(0.6);
    // The loop only types and does not confirm, so one request goes out, with the last case's
    // name.
    ASSERT_THAT(Sent("/addUserData"), SizeIs(1));
    EXPECT_EQ(Sent("/addUserData")[0]["nickname"], "👨‍👩‍👧");
    EXPECT_EQ(UserDataController::Instance().GetUserInfo().nickname, "👨‍👩‍👧");
}

TEST_F(GameScreen, BlanksBeforeANameAreLeftOutWhereTheyWouldBeAllThatIsKept) {
    GoHome();
    // Repeats the whole UTF-8 sequence, since the blanks outside ASCII take several bytes each.
    const auto repeated = [](std::string_view blank, int times) {
        std::string blanks;
        for (int i = 0; i < times; ++i) blanks += blank;
        return blanks;
    };
    // Each of these fills the 18 units with blanks before anything shows.
    const std::pair<std::string, std::string> cases[] = {
        {repeated(" ", 16) + "👨‍👩‍👧‍👦", "👨‍👩‍👧"},
        {repeated("\u3000", 8) + "😀", "😀"},
        {repeated("\u200B", 9) + "👨‍👩‍👧‍👦", "👨‍👩‍👧"},
        {repeated(" ", 18) + "Ann", "Ann"},
        {repeated(" ", 30) + "Annabelle Lee Rosewood", "Annabelle Lee Rose"},
    };
    for (int shown = 0; const auto& [typed, kept] : cases) {
        WinDaily();
        // The skin panel comes with the day's first win only; in later rounds the name field is
        // there at once.
        if (FindVisible("getSkinPanel")) Tap("OnClickSkin");
        Tap("nameInputArea");
        screen.Type(typed);
        // In the last case the 30 spaces go first, then the 22 units of the name are cut to 18,
        // which ends at Rose.
        EXPECT_EQ(FindVisible("nameInputArea")->Get<InputField>().GetText(), kept) << kept;
        Look(fmt::format("win-name-after-blanks-{}", ++shown));
        Tap("OnClickChangeName");
        Wait(0.6);
        ASSERT_FALSE(Sent("/addUserData").empty()) << kept;
        // Requests add up over the rounds, so the newest is the one to compare. The count after
        // the loop shows that no round sent two.
        EXPECT_EQ(Sent("/addUserData").back()["nickname"], kept);
        EXPECT_EQ(UserDataController::Instance().GetUserInfo().nickname, kept);
        Tap("OnClickExit");
        Wait(0.6);
    }
    EXPECT_THAT(Sent("/addUserData"), SizeIs(std::size(cases)));
}

TEST_F(GameScreen, ADeepNameStaysInsideTheFrameOfTheNameField) {
    GoHome();
    WinDaily();
    Tap("OnClickSkin");
    for (const char* name : {"ཀྵྨྱཱ", "ꦱꦸꦒꦶꦪꦺꦴ", "སྒྲུབ་པ"}) {
        Tap("nameInputArea");
        screen.Type(name);
        const Node& field = *FindVisible("nameInputArea");
        const Rect ink = InkOf(field.At("text").Get<Text>());
        // Inside the frame's outline, which is 4 units wide.
        const Rect outline = field.WorldRect();
        const Rect frame{outline.min + Vec2(4), outline.max - Vec2(4)};
        // Two opposite corners inside the frame mean that the whole rectangle is inside.
        EXPECT_TRUE(frame.Contains(ink.min) && frame.Contains(ink.max))
            << name << ": from " << ink.min.y << " to " << ink.max.y << " in " << frame.min.y << " to "
            << frame.max.y;
    }
    Look("win-deep-name");
}

TEST_F(GameScreen, AResultWithoutANicknameIsSignedWithTheUnionId) {
    GoHome();
    UserDataController::Instance().SetUserNickName("");
    StartDaily();
    Controller().GiveUp();
    Wait(0.5);
    const Json result = Sent("/addUserData").at(0);
    EXPECT_EQ(result["nickname"], "");
    // The nickname goes out empty as it is; only the signature falls back to the id.
    EXPECT_EQ(result["userSign"], UserDataController::Instance().GetUserInfo().unionId);
}

TEST_F(GameScreen, AnUploadReplyWithoutARankKeepsTheCountrysRank) {
    GoHome();
    const int rank = RankingController::Instance().myrank.value().rank;
    // A rank of 0 here would hide the case where the reply wrongly resets it to 0.
    ASSERT_NE(rank, 0);
    // The interceptor keeps its own share of the counter, so it stays valid however long the
    // server holds the callback, and it may be raised from another thread.
    auto answered = std::make_shared<std::atomic<int>>(0);
    Server().SetInterceptor([answered](const standins::ServerRequest& request, const auto& answer) {
        if (!request.path.ends_with("/addUserData")) return answer();
        ++*answered;
        return standins::ServerReply{.body = R"({"c":0,"d":{}})"};
    });
    ReachSecondLevel();
    LoseForGood();
    // Proves that the upload got the reply without a rank; otherwise the unchanged rank would say
    // nothing.
    EXPECT_EQ(*answered, 1);
    EXPECT_EQ(RankingController::Instance().myrank.value().rank, rank);
}

TEST_F(GameScreen, ThePartysSkinComesWithTheDaysFirstWinOnly) {
    scenario.server.blindBoxParty = {.days = {}, .wolf = 3, .paper = 2};
    GoHome();
    WinDaily();
    Tap("OnClickSkin");
    Tap("OnClickChangeName");
    Tap("OnClickExit");
    // The second win on the same day brings no skin, so the name can be confirmed without closing
    // a skin panel first.
    WinDaily();
    EXPECT_FALSE(FindVisible("getSkinPanel"));
    Tap("OnClickChangeName");
    Wait(0.5);

    EXPECT_THAT(SkinController::Instance().GetUserSkins(), ElementsAre(0, 39));
    const auto results = Sent("/blindBox");
    ASSERT_THAT(results, SizeIs(2));
    // The skin owned as 39 is sent as 40. The second result, which brings no skin, sends -1.
    EXPECT_EQ(results[0]["dataUid"], "40");
    EXPECT_EQ(results[0]["payloads"], "dataTypeA,dataTypeMustB");
    EXPECT_EQ(results[0]["status"], 2);
    EXPECT_EQ(results[0]["actionCode"], "common");
    EXPECT_EQ(results[1]["dataUid"], "-1");
}

TEST_F(GameScreen, TheAnniversarysLastStampBringsItsSkin) {
    scenario.server.anniversary = {.startDay = -1, .endDay = 1};
    GoHome();
    Prefs::SetString("AnniPassDate", R"(["03/11"])");
    // The first call adds the missing stamp and asks for the skin; the second must find the day
    // already stamped and send nothing more.
    for (int call = 0; call < 2; ++call) {
        GameMain::Instance().Part<GameSucessPanel>("gameSucessPanel").CheckAnniversary();
        Wait(0.1);
    }
    EXPECT_THAT(Sent("/oneYear"), SizeIs(1));
    EXPECT_EQ(Prefs::GetString("AnniPassDate"), R"(["03/11","03/12"])");
    EXPECT_TRUE(SkinController::Instance().HasOwner(35));
}

}  // namespace
}  // namespace tuppo
