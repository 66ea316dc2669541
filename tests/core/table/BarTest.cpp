/*
 * Plays small hand-made tables and a few packaged levels to check how taken cards gather in the
 * bar, when triples vanish and score, when a game is won or lost, and how the table is laid out.
 * Cards are tapped by their index in the deal, and the bar, the belt, the points and the reported
 * endings are then compared. A tapped card is listed at once but still has to fly to its place, so
 * many checks depend on how much time has passed since the tap.
 */
#include "core/table/TableTest.h"
#include "drive/TableReport.h"
#include "engine/scene/Canvas.h"
#include "support/game/TablePlayer.h"

namespace tuppo {
namespace {

using namespace ::testing;
using BarTest = TableTest;

TEST_F(BarTest, CardsGatherByFaceAndATripleVanishesWhenItsLastCardLands) {
    Start({Spread({1, 2, 1, 1, 1, 3})});
    TapCards({0, 1, 2, 3});
    // Taken as 1, 2, 1, 1: a card goes in behind the last of its face, which pushes the 2 to the
    // end.
    EXPECT_THAT(Bar(), ElementsAre(1, 1, 1, 2));
    TapCards({4});
    EXPECT_THAT(Bar(), ElementsAre(1, 1, 1, 1, 2));
    Wait(0.2);
    // The triple keeps its places while its last card is in flight. It leaves the list about 0.3
    // seconds after the tap, and the points follow later still.
    EXPECT_THAT(Bar(), SizeIs(5));
    Wait(0.1);
    EXPECT_THAT(Bar(), ElementsAre(1, 2));
    EXPECT_EQ(points, 0);
    Wait(0.2);
    EXPECT_EQ(points, 3);
    Wait(0.1);
    // The places are one card width, 92 units, apart: 62, then 154.
    EXPECT_EQ(View(4).Position(), Vec2(62, -68));
    EXPECT_EQ(View(1).Position(), Vec2(154, -68));
    EXPECT_FALSE(CanTap(4));
    EXPECT_EQ(CountShown("Textures/CardIcon/card_body"), 3);
}

TEST_F(BarTest, ACoveredCardIsMaskedAndTakesNoTapUntilItsCoverLeaves) {
    // A card is given as face, column and row, and the layers are listed from the bottom up, so
    // the card of face 2 overlaps a corner of the first.
    Start({{{1, 0, 0}}, {{2, 6, 6}}});
    TapCards({0});
    EXPECT_THAT(Bar(), IsEmpty());
    EXPECT_EQ(CountShown("Textures/CardIcon/card_mask"), 1);
    TapCards({1, 0});
    EXPECT_THAT(Bar(), ElementsAre(2, 1));
    EXPECT_EQ(CountShown("Textures/CardIcon/card_mask"), 0);
}

TEST_F(BarTest, TheLastPlaceLosesAtOnceUnlessItCompletesATriple) {
    Start({Spread({1, 1, 2, 3, 4, 5, 1, 6, 7, 8, 9})});
    TapCards({0, 1, 2, 3, 4, 5, 6, 7, 8});
    // Nine cards are taken, but three of them form a triple, so six of the seven places count. The
    // next card fills the seventh without a match and loses at once, before it lands.
    EXPECT_THAT(reports, IsEmpty());
    TapCards({9});
    EXPECT_THAT(reports, ElementsAre("lost"));
    TapCards({10});
    Wait(1);
    EXPECT_THAT(Bar(), ElementsAre(2, 3, 4, 5, 6, 7, 8));
    EXPECT_THAT(reports, ElementsAre("lost"));
}

TEST_F(BarTest, NoCardFliesPastTheEndWhileATripleHoldsItsPlaces) {
    const auto staysInside = [this](const Node& strip, const GameTable::Cards& cards) {
        // WaitUntil turns true as soon as any card's right edge passes the strip's end, so the
        // negation means that none did during the whole second. Position is a card's centre, hence
        // the added half width.
        return !WaitUntil(
            [&] {
                return std::ranges::any_of(cards, [&](const CardUI* card) {
                    return card->GetNode().Position().x + card->GetNode().Size().x / 2 > strip.Size().x;
                });
            },
            1);
    };
    Start({Spread({1, 1, 2, 3, 4, 5, 1, 6, 7, 8})});
    TapCards({0, 1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_THAT(Bar(), SizeIs(9));
    EXPECT_TRUE(staysInside(root.Part("selectedList"), table.BarCards()));
    // Without the triple of ones, 2 to 7 remain in order, so the card of face 7 ends in place 5,
    // counted from 0.
    EXPECT_EQ(View(8).Position(), table.GetSelectedPosition(5));

    table.MAX_SELECT_COUNT_LV3 = 5;
    Start({Spread({21, 22, 23, 25, 29, 1, 27})}, 2);
    TapCards({0, 1, 2, 3});
    Wait(0.3);
    TapCards({4, 6});
    ASSERT_THAT(Belt(), SizeIs(6));
    EXPECT_TRUE(staysInside(root.Part("SelectListLv3"), table.BeltCards()));
    // 21, 22 and 29 fuse and leave 23, 25 and 27, so the last card moves up to place 2.
    EXPECT_EQ(View(6).Position(), table.GetSelectedPositionLv3(2));
}

TEST_F(BarTest, TheEndIsReportedOnceWhateverIsStillInFlight) {
    Start({Spread({1, 1, 1, 2, 2, 2, 3, 4})});
    // The table is emptied while two triples are still in flight. An empty table wins, although 3
    // and 4 stay in the bar.
    TapCards({0, 1, 3, 4, 6, 7, 2, 5});
    Wait(0.25);
    EXPECT_THAT(reports, IsEmpty());
    Wait(1);
    EXPECT_THAT(reports, ElementsAre("won"));

    reports.clear();
    Start({Spread({1, 2})});
    TapCards({0, 1});
    Wait(1);
    EXPECT_THAT(reports, ElementsAre("won"));

    reports.clear();
    Start({Spread({1, 2, 3, 4, 5, 6, 7})});
    TapCards({0, 1, 2, 3, 4, 5, 6});
    Wait(1);
    // The seventh card both empties the table and fills the bar; the loss takes precedence.
    EXPECT_THAT(reports, ElementsAre("lost"));
}

TEST_F(BarTest, TheNextLevelMayStartFromTheReportAndTheLastTripleStillScores) {
    Start({Spread({1, 1, 1})});
    table.onGameOver = [this](bool, bool) {
        table.onGameOver = nullptr;
        Start({Spread({2, 3, 4, 5})});
    };
    TapCards({0, 1, 2});
    Wait(0.3);
    // The new level has started inside the report, before the old triple's points were due; they
    // must still arrive, and only once.
    EXPECT_EQ(points, 3);
    TapCards({0, 1});
    Wait(1);
    EXPECT_EQ(points, 3);
    EXPECT_THAT(Bar(), ElementsAre(2, 3));
    // Four bodies are the new deal's cards, so nothing of the old table is left.
    EXPECT_EQ(CountShown("Textures/CardIcon/card_body"), 4);
}

TEST_F(BarTest, ATallTableShrinksToFitAndASmallOneIsCentred) {
    const Node& bar = root.Part("selectedList");
    // The canvas is 810 x 1440 units or taller, and 100 grid units of table need 1487.5 of them.
    const Vec2 canvas = Canvas::Size();
    const float free = canvas.y - 180 - 310;
    Start({{{1, 10, 20}, {1, 90, 120}}});
    Wait(0.3);
    // On a canvas 1440 high, free is 950 and the scale 1031 / 1568.5, about 0.657, so a card 92
    // wide shrinks to about 60.5.
    const float scale = (free + 81) / (1487.5F + 81);
    ASSERT_LT(scale, 1);
    EXPECT_NEAR(View(0).Size().x, 92 * scale, 0.01);
    EXPECT_NEAR(View(0).WorldPosition().x, (canvas.x - 11.5 * scale * 81) / 2, 0.01);
    EXPECT_NEAR(canvas.y - View(1).WorldPosition().y, (free - 1487.5 * scale) / 2 + 180 + 12.5 * scale * 104,
                0.01);
    EXPECT_NEAR(bar.Size().x, 768 * scale, 0.01);

    struct Case {
        int level;
        bool banner;
        float up, down, barY, toolsY;
    };
    for (const Case& each : {Case{1, false, 180, 310, 150, 20}, Case{1, true, 180, 400, 230, 115},
                             Case{2, false, 365, 285, 120, 10}, Case{2, true, 365, 390, 225, 115}}) {
        Deal(LevelOf({{{1, 16, 16}}}), each.level);
        Show(Mode::DEFAULT, each.banner);
        Wait(0.3);
        EXPECT_EQ(View(0).Size(), Vec2(92, 100));
        // The single card is centred in the space between up and down. For the first case on a
        // canvas 1440 high: (1440 + 180 - 310 - 237.5) / 2 + 50 = 586.25, where 50 is half the
        // card's height.
        EXPECT_FLOAT_EQ(canvas.y - View(0).WorldPosition().y,
                        (canvas.y + each.up - each.down - 237.5F) / 2 + 50);
        EXPECT_EQ(bar.Size(), Vec2(768, 181));
        EXPECT_EQ(bar.Position().y, each.barY);
        EXPECT_EQ(root.At("propContent").Position().y, each.toolsY);
    }
}

TEST_F(BarTest, AnExtraPlaceIsOfferedOncePerTapAndKeptForTheNextLevel) {
    std::vector<GameItemType> offers;
    bool granted = false;
    table.onOfferExtraPlace = [&](GameItemType item, const std::function<void(bool)>& answer) {
        offers.push_back(item);
        answer(granted);
    };
    Start({Spread({1})}, 1, Mode::PVP);
    EXPECT_EQ(CountShown("Textures/CardIcon/card_extra"), 0);
    Start({Spread({1})}, 2);
    // Started twice on purpose: a handler added again with each start would make one tap offer
    // twice.
    Start({Spread({1})}, 2);
    Tap("OnClickCardIncrement");
    Tap("OnClickCardIncrementLv3");
    EXPECT_THAT(offers, ElementsAre(GameItemType::CardIncrement, GameItemType::CardIncrementLv3));
    EXPECT_EQ(std::pair(table.MAX_SELECT_COUNT, table.MAX_SELECT_COUNT_LV3), std::pair(7, 4));

    granted = true;
    Tap("OnClickCardIncrement");
    Tap("OnClickCardIncrementLv3");
    EXPECT_EQ(table.MAX_SELECT_COUNT_LV3, 5);
    // The granted places carry over, so seven different cards now fit and the eighth loses. The
    // ninth stays on the table, which rules out a win.
    Start({Spread({1, 2, 3, 4, 5, 6, 7, 8, 9})}, 2);
    EXPECT_EQ(CountShown("Textures/CardIcon/card_extra"), 0);
    TapCards({0, 1, 2, 3, 4, 5, 6});
    EXPECT_THAT(reports, IsEmpty());
    TapCards({7});
    EXPECT_THAT(reports, ElementsAre("lost"));
}

TEST_F(BarTest, TheDriverSeesTheLiveTableAndItsPositionsCanBeTapped) {
    Start({{{3, 8, 16}}, {{21, 12, 20}, {5, 40, 0}}}, 2);
    const Json cards = TableReport()["cards"];
    EXPECT_THAT(JsonText(cards[0]),
                HasSubstr(R"("face":2,"layer":0,"col":8,"row":16,"free":false,"blind":false)"));
    // Taps at the reported positions themselves, so they must be valid screen coordinates. Both
    // covering cards leave, which frees the first.
    for (int i : {1, 2}) screen.Tap({cards[i]["x"].get<float>(), cards[i]["y"].get<float>()});
    Json report = TableReport();
    EXPECT_EQ(report["cards"][0]["free"], true);
    report.erase("cards");
    // Faces are reported from 0: the dealt 5 appears as 4 and the 21 as 20.
    EXPECT_EQ(JsonText(report), R"({"level":2,"bar":[4],"belt":[20],"barPlaces":7})");
    table.EndGame();
    EXPECT_TRUE(TableReport()["level"].is_null());
}

TEST_F(BarTest, PackagedLevelsAreWonAndLostThroughRealTaps) {
    const std::vector<PackagedLevel> levels = PackagedLevels();
    TablePlayer player(screen);
    for (int index : {0, 1, 2}) {
        Deal(levels[index].BuildInfo(), index);
        Show();
        player.Take(5);
        Look(fmt::format("table-level{}", index));
        EXPECT_LE(screen.CountDrawCalls(), 12);
        EXPECT_TRUE(player.Win()) << levels[index].name;
    }
    Deal(levels[1].BuildInfo());
    Show(Mode::DEFAULT, true);
    EXPECT_TRUE(player.Lose());
    Look("table-lost");
    Deal(levels[2].BuildInfo(), 2);
    Show();
    EXPECT_TRUE(player.LoseOnBelt());
    // The reports are not cleared between the games, so five entries also show that each game
    // ended once.
    EXPECT_THAT(reports, ElementsAre("won", "won", "won", "lost", "lost for good"));
}

}  // namespace
}  // namespace tuppo
