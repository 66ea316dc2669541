/*
 * Plays levels that hold blind boxes and checks what opening each kind does to the board, the bar,
 * the score and the reports. The fixture deals a level, marks chosen cards as boxes and only then
 * draws it; a tap on a box starts a reveal that runs over many frames, and the tests look at the
 * table during it, after it, or after a new level has cut it short. Two further tests cover the
 * settings that decide whether boxes are dealt and a packaged level played to its end.
 */
#include "core/table/BlindBoxParty.h"
#include "core/table/TableTest.h"
#include "engine/audio/Audio.h"
#include "modes/events/ZubActivityConfig.h"
#include "support/game/TablePlayer.h"

namespace tuppo {
namespace {

using namespace ::testing;
using enum BlindCardType;

class BlindBoxTest : public TableTest {
protected:
    // Keys of `boxes` are card numbers in map order. The cards must be marked between Deal and
    // Show, because Deal replaces `dealt` and Show draws the views from the marked data.
    void StartWithBoxes(const std::vector<Layer>& layers, const std::map<int, BlindCardType>& boxes) {
        Deal(LevelOf(layers));
        for (const auto& [card, kind] : boxes) {
            dealt[card]->isBlind = true;
            dealt[card]->blindType = kind;
        }
        Show();
        Wait(0.3);
    }

    // Opens the box and waits until the table is free again. The first assertion fails at once
    // when the tap did not reach the box, for instance because another card covers it.
    void Reveal(int card) {
        TapCards({card});
        ASSERT_TRUE(table.IsRevealing());
        ASSERT_TRUE(WaitUntil([this] { return !table.IsRevealing(); }));
        Wait(0.05);
    }

    int EffectCount() const { return root.Part("refreshContent").ChildCount(); }
};

TEST_F(BlindBoxTest, EveryKindPlaysWithItsToastAndSoundWhileTheTableWaits) {
    struct Case {
        BlindCardType kind;
        // Kept apart because the names differ for one kind: the broom's toast term says "Bloom"
        // while its sound says "broom".
        std::string toast, sound;
        std::vector<std::string> reports;
    };
    std::string lastSound;
    Audio::onPlay.Subscribe(root, [&](const std::string& name) { lastSound = name; });
    for (const Case& each : std::vector<Case>{{Wolf, "Wolf", "wolf", {"lost"}},
                                              {Poo, "Poo", "poo"},
                                              {Paper, "Paper", "paper"},
                                              {Heart, "Heart", "heart"},
                                              {Broom, "Bloom", "broom"},
                                              {Leaf, "Leaf", "leaf", {"won"}}}) {
        SCOPED_TRACE(each.sound);
        reports.clear();
        StartWithBoxes({Spread({1, 2, 3, 4})}, {{0, each.kind}});
        // Card 1 goes to the bar before the box opens, so undo has a card it could return and its
        // refusal below means something.
        TapCards({1, 0});
        Wait(0.45);
        EXPECT_EQ(
            CountShown(fmt::format("Textures/Activity/BlindBox/ic_blind_{}", static_cast<int>(each.kind))),
            1);
        Wait(0.5);
        Look("table-blindbox-" + each.sound);
        EXPECT_TRUE(ShowsTerm("Activity/blindbox_" + each.toast + "Toast"));
        EXPECT_EQ(lastSound, "Audio/blindbox-" + each.sound);
        TapCards({2});
        // One expectation covers all three tools: the `||` chain is false only if each of them
        // refuses.
        EXPECT_FALSE(table.UnDo() || table.Refresh() || table.PushNewLayer());
        EXPECT_THAT(Bar(), ElementsAre(2));
        EXPECT_THAT(reports, IsEmpty());

        ASSERT_TRUE(WaitUntil([this] { return !table.IsRevealing(); }));
        Wait(1.6);
        EXPECT_EQ(reports, each.reports);
        // The comparison gives 0 or 1, so exactly one effect must remain for the wolf, which stays
        // until a revive, and none for the other kinds.
        EXPECT_EQ(EffectCount(), each.kind == Wolf);
        EXPECT_EQ(game->ItemStatus(GameItemType::Revive) == GameItemStatus::Activity, each.kind == Heart);
        EXPECT_EQ(CountShown("Textures/CardIcon/card0"), 1);
        EXPECT_EQ(CountShown("Textures/Activity/BlindBox/"), 0);
    }
}

TEST_F(BlindBoxTest, ABoxShakesOnceAndOnlyWhileItIsFree) {
    // Both cards lie at (2, 2), so card 1 covers the box. The tween count therefore tells whether
    // the box shakes: 0 while covered, 1 once card 1 is gone, 0 again after the undo.
    StartWithBoxes({{{1, 2, 2}}, {{2, 2, 2}}}, {{0, Illegal}});
    EXPECT_EQ(Tween::Count(), 0);
    TapCards({1});
    Wait(1);
    EXPECT_EQ(Tween::Count(), 1);
    table.UnDo();
    Wait(1);
    EXPECT_EQ(Tween::Count(), 0);

    // A box of no known kind turns into an ordinary card and does nothing else.
    AllowError("ic_blind_0");
    TapCards({1});
    Reveal(0);
    TapCards({0});
    EXPECT_THAT(Bar(), ElementsAre(2, 1));
    EXPECT_EQ(EffectCount(), 0);
}

TEST_F(BlindBoxTest, AReviveWithAnEmptyBarOnlySendsTheWolfAway) {
    StartWithBoxes({Spread({1, 2})}, {{0, Wolf}});
    Reveal(0);
    // With no cards in the bar there is nothing to lay out, hence false, yet the wolf must still
    // go and the board accept taps again.
    EXPECT_FALSE(table.Revive());
    EXPECT_EQ(EffectCount(), 0);
    TapCards({0});
    EXPECT_THAT(Bar(), ElementsAre(1));
}

TEST_F(BlindBoxTest, ThePooSoilsFreeCardsFirstUntilThePaperCleansThem) {
    StartWithBoxes({Spread({1, 2, 3, 4}), {{5, 16, 0}, {6, 24, 0}}}, {{0, Poo}, {1, Paper}});
    Reveal(0);
    // Cards 4 and 5 lie free on top of cards 2 and 3. Three splashes are dealt out: two to the
    // free pair, the third to just one of the covered pair, which is what `!=` between the flags
    // demands. The other box, though free, gets none.
    EXPECT_TRUE(dealt[4]->isPoo && dealt[5]->isPoo && dealt[2]->isPoo != dealt[3]->isPoo);
    EXPECT_EQ(CountShown("Textures/CardIcon/card_poo"), 3);
    TapCards({4});
    EXPECT_THAT(Bar(), IsEmpty());
    EXPECT_TRUE(ShowsTerm("Activity/blindbox_PooClick"));

    // The splashes are still to come, and must not take the paper's effect with them.
    Reveal(1);
    EXPECT_EQ(CountShown("Textures/CardIcon/card_poo"), 0);
    TapCards({4});
    EXPECT_THAT(Bar(), ElementsAre(5));

    // The opened box is the only card, so nothing can be soiled and the reveal has to end without
    // an effect.
    StartWithBoxes({Spread({1})}, {{0, Poo}});
    Reveal(0);
    EXPECT_EQ(EffectCount(), 0);
    EXPECT_TRUE(CanTap(0));
}

TEST_F(BlindBoxTest, TheBroomSweepsWholeTriplesWithAtMostOneFreeCardAndNoRecipeCards) {
    struct Case {
        std::vector<Layer> layers;
        Numbers left;
    };
    const Layer broom = {{9, 0, 24}};
    const Layer five = Spread({1, 2, 3, 4, 5});
    // In the first case two of the three 1s are covered and one is free, so they go; in the second
    // all three are free and stay. The last case has five such triples and loses four, so 12 of
    // its 16 cards score.
    for (const Case& each : std::vector<Case>{
             {{broom, Spread({1, 1}), Spread({1, 2})}, {9, 2}},
             {{broom, Spread({1, 1, 1})}, {9, 1, 1, 1}},
             {{broom, Spread({21, 1}), Spread({21, 1}), Spread({21, 1})}, {9, 21, 21, 21}},
             {{broom, five, five, five}, {9, 5, 5, 5}},
         }) {
        points = 0;
        StartWithBoxes(each.layers, {{0, Broom}});
        Reveal(0);
        EXPECT_EQ(Faces(table.BoardCards()), each.left);
        EXPECT_EQ(points, std::ssize(dealt) - std::ssize(each.left));
        EXPECT_EQ(EffectCount(), 0);
    }
}

TEST_F(BlindBoxTest, NothingOfARevealReachesTheNextLevelWheneverItIsCutShort) {
    const Layer three = Spread({1, 2, 3});
    for (BlindCardType kind : {Wolf, Poo, Broom, Leaf}) {
        // The delays fall at different moments of a reveal, so that each start of a new level
        // interrupts another part of it.
        for (double cutAfter : {0.15, 0.45, 1.0, 1.9, 2.8}) {
            StartWithBoxes({{{9, 0, 24}}, three, three, three}, {{0, kind}});
            TapCards({0});
            Wait(cutAfter);
            Start({Spread({1, 1, 1, 1, 1, 1, 1, 1, 1, 1})});
            reports.clear();
            points = 0;
            Wait(5);
            SCOPED_TRACE(fmt::format("{} after {} s", Name(kind), cutAfter));
            // None of these counts can be negative, so a sum of 0 means that each is 0.
            EXPECT_EQ(std::ssize(reports) + points + EffectCount() + Tween::Count(), 0);
            EXPECT_EQ(CountShown("Textures/CardIcon/card0"), 10);
            EXPECT_EQ(CountShown("Textures/CardIcon/card_poo") + CountShown("Textures/Activity/"), 0);
            // A view still scaled by an interrupted animation would show here as a wrong size.
            for (int card = 0; card < 10; ++card) EXPECT_EQ(View(card).WorldRect().Size(), Vec2(92, 100));
        }
    }
}

TEST_F(BlindBoxTest, OnlyARunningPartyWithLayerSettingsHidesBoxesAndOnlyInDailyGames) {
    const auto boxes = [](const std::string& party, Mode mode = Mode::DEFAULT) {
        ZubActivityConfig::Instance().SetupConfigData(R"({"blindBoxParty": {)" + party + "}}");
        return PartyBlindBoxes(mode);
    };
    const std::string layers = R"("conditionConfig": {"dataLayer": {"dataTypeA": 1, "dataTypeB": 2,
        "dataTypeC": 3, "dataTypeMustA": 4, "dataTypeMustB": 5, "dataTypeSpecial": -1}})";
    // The expected order is A, B, C, MustA, MustB, Special, and the -1 comes through unchanged.
    EXPECT_THAT(boxes(R"("activityEnter": true, )" + layers), Optional(ElementsAre(1, 2, 3, 4, 5, -1)));
    EXPECT_FALSE(boxes(R"("activityEnter": true, )" + layers, Mode::ADVENTRUE_EASY));
    EXPECT_FALSE(boxes(layers));
    EXPECT_FALSE(boxes(R"("activityEnter": true)"));
}

TEST_F(BlindBoxTest, APackagedLevelWithBoxesCanBePlayedToItsEnd) {
    Deal(PackagedLevels()[1].BuildInfo(), 1, BlindBoxLayers{-1, 3, 4, 5, 5, 0});
    Show();
    TablePlayer player(screen);
    EXPECT_FALSE(player.Win());
    table.Revive();
    EXPECT_TRUE(player.Win());
    EXPECT_THAT(reports, ElementsAre("lost", "won"));
}

}  // namespace
}  // namespace tuppo
