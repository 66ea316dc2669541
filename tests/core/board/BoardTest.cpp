/*
 * Checks the rules of the board from a level's text to its play: reading and building, random
 * draws, which cards cover which, hidden blind boxes, the play clock and the tools. Small
 * hand-made levels go through `RandomCreateGame`, and the tests then read the cards' state
 * directly. The level check is held to the same faults as the builder, and at the end every
 * packaged level must pass both.
 */
#include <climits>

#include "core/board/LevelCheck.h"
#include "core/board/RandomIndexUtil.h"
#include "core/board/RandomListUtil.h"
#include "engine/base/Clock.h"
#include "support/BaseTest.h"
#include "support/game/Levels.h"

namespace tuppo {
namespace {

using namespace ::testing;
using enum BlindCardType;

class BoardTest : public BaseTest {
protected:
    /// The layer of each blind box, in a level of three stacks.
    static std::map<BlindCardType, int> BlindLayers(int layers, BlindBoxLayers settings, int level = 1) {
        GameData game(level);
        // Columns 0, 8 and 16 lie side by side without overlapping, so each card is covered only
        // by those of its own stack.
        const std::vector<CardBuildData> layer = {{1, 0, 0}, {1, 8, 0}, {1, 16, 0}};
        game.RandomCreateGame(LevelOf(std::vector(layers, layer)), settings);
        std::map<BlindCardType, int> found;
        for (const CardData* card : CardsOn(game)) {
            if (card->isBlind) found[card->blindType] = card->parent->level;
        }
        return found;
    }

    static void PassSeconds(int seconds) { Clock::SetVirtualNow(Clock::NowMillis() + seconds * 1000); }
};

TEST_F(BoardTest, BuildInfoKeepsTheOrderOfTheMapsText) {
    // The id exceeds 32 bits, and both "7" before "3" and layer "2" before "1" are out of sorted
    // order, so a container that sorts its keys would fail the checks below.
    const auto map = ReadJson<MapData>(R"({"mapId": 5000000000, "blockTypeData": [{"7": 1, "3": 2}],
        "level": [{"2": [{"col": 4, "row": 6}], "1": [{"type": 2}, {"col": 8}]}]})");
    const GameBuildInfo_New info(map.level[0], map.blockTypeData[0]);
    EXPECT_THAT(info.cardType, ElementsAre(CardType::CARD7, CardType::CARD3));
    // The pool counts triples: 1 and 2 become 3 and 6 cards.
    EXPECT_THAT(info.cardTypeCount, ElementsAre(3, 6));
    EXPECT_THAT(info.layerCardCount, ElementsAre(1, 2));
    EXPECT_EQ(info.cardsDic.at(1)[0].row, 6);
    EXPECT_THROW(GameBuildInfo_New({}, {{"x", 1}}), std::invalid_argument);
}

TEST_F(BoardTest, RandomDrawsGiveEveryOrderEquallyOftenAndThenRunOut) {
    const std::vector values = {1, 2, 3};
    std::map<int, int> orders;
    for (int i = 0; i < 6000; ++i) {
        RandomIndexUtil<int> draw(values);
        // The drawn values become the digits of one number, so the draw 3, 1, 2 is counted under
        // 312.
        int order = 0;
        while (draw.endPos() > 0) order = order * 10 + draw.GetNextItem();
        ++orders[order];
    }
    EXPECT_THAT(orders, ElementsAre(Key(123), Key(132), Key(213), Key(231), Key(312), Key(321)));
    // Six equally likely orders in 6000 draws give about 1000 each. The standard deviation is near
    // 29, so a margin of 120 is some four deviations and leaves room for chance.
    EXPECT_THAT(orders, Each(Pair(_, AllOf(Gt(880), Lt(1120)))));
    EXPECT_THAT([] { RandomIndexUtil<int>({}).GetNextItem(); },
                ThrowsMessage<std::exception>(StrEq("Can Not Get Next Random Index")));

    EXPECT_THAT(RandomListUtil::TakeRandomCount(values, 0), IsEmpty());
    EXPECT_EQ(RandomListUtil::TakeRandomCount(values, 3), values);
    std::set<std::vector<int>> pairs;
    for (int i = 0; i < 200; ++i) pairs.insert(RandomListUtil::TakeRandomCount(values, 2));
    // Six different pairs from three values mean that both 1, 2 and 2, 1 occur; pairs kept in the
    // source's order would give only three. Taking all the values, by contrast, returns them in
    // their order.
    EXPECT_EQ(pairs.size(), 6u);
}

TEST_F(BoardTest, ACardCoversOncePerSharedBoxThroughEveryLayerBelow) {
    struct Case {
        CardBuildData lower, upper;
        int upCount;
    };
    // The counts fit boxes of an 8 by 8 grid. Two cards at (2, 2) straddle the same four boxes and
    // give 4, while (2, 0) and (4, 0) share two. Cards at (1, 0) and (9, 0) both reach into the
    // box at column 8 but merely touch, so they give 0; at (8, 8) and (1, 15) an overlap of one
    // unit is enough for 1.
    for (const Case& each : std::vector<Case>{{{1, 0, 0}, {1, 4, 4}, 1},
                                              {{1, 2, 2}, {1, 2, 2}, 4},
                                              {{1, 2, 0}, {1, 4, 0}, 2},
                                              {{1, 0, 0}, {1, 8, 0}, 0},
                                              {{1, 1, 0}, {1, 9, 0}, 0},
                                              {{1, 8, 8}, {1, 1, 15}, 1}}) {
        GameData game(0);
        // The middle layer's only card lies far off, so the count on the lowest card can come only
        // from two layers above.
        game.RandomCreateGame(LevelOf({{each.lower}, {{1, 40, 40}}, {each.upper}}));
        const std::vector<CardData*> cards = CardsOn(game);
        EXPECT_EQ(cards[0]->upCount, each.upCount);
        EXPECT_EQ(cards[0]->selectable, each.upCount == 0);

        EXPECT_EQ(game.layerList[2].RemoveCard(*cards[2]), cards[2]);
        // A second removal finds nothing and must not lower the counts below again.
        EXPECT_EQ(game.layerList[2].RemoveCard(*cards[2]), nullptr);
        EXPECT_EQ(cards[0]->upCount, 0);
        EXPECT_TRUE(cards[0]->selectable);
    }
}

TEST_F(BoardTest, BrokenLevelsFailWithTheirTextsAndAreFoundWithoutBuilding) {
    struct Case {
        LevelLayers layers;
        LevelTriples pool;
        const char* error;
    };
    // In turn: two cards in one place, a pool of three cards for one open place, an open place
    // with an empty pool, and a gap in the layer numbers.
    const std::vector<Case> cases = {
        {{{"1", {{1, 8, 16}, {2, 8, 16}}}}, {}, "Card is Exit!!!!!  in Layer-(8, 16)"},
        {{{"1", {{0, 0, 0}}}}, {{"1", 1}}, "Map Data Is Wrong !!!!!!!!!!!!!!"},
        {{{"1", {{0, 0, 0}}}}, {}, "Can Not Get Next Random Index"},
        {{{"1", {{1, 0, 0}}}, {"3", {{1, 0, 0}}}}, {}, "The map has no layer 2"},
    };
    for (const Case& each : cases) {
        const auto build = [&] { GameData(0).RandomCreateGame({each.layers, each.pool}); };
        EXPECT_THAT(build, ThrowsMessage<std::exception>(StrEq(each.error)));
        EXPECT_TRUE(FindLevelFault({1, {each.pool}, {each.layers}}, 0)) << each.error;
    }
}

TEST_F(BoardTest, TheLevelCheckRefusesHostileNumbers) {
    const auto fault = [](CardBuildData card, LevelTriples pool = {}, int index = 0) {
        return FindLevelFault({1, {pool}, {{{"1", {card}}}}}, index);
    };
    // 33 is the highest card type accepted, and a column as far out as 999 is no fault.
    EXPECT_FALSE(fault({33, 999, 0}));
    EXPECT_TRUE(fault({34, 0, 0}));
    EXPECT_TRUE(fault({-1, 0, 0}));
    EXPECT_TRUE(fault({1, -4, 0}));
    EXPECT_TRUE(fault({1, 0, INT_MAX}));
    EXPECT_TRUE(fault({1, 0, 0}, {{"34", 0}}));
    // These counts add up to zero, so a check of the sum alone would let them through.
    EXPECT_TRUE(fault({1, 0, 0}, {{"1", INT_MAX}, {"2", -INT_MAX}}));
    EXPECT_TRUE(fault({1, 0, 0}, {}, 1));
    EXPECT_TRUE(FindLevelFault({1, {{}}, {{}}}, 0));
}

TEST_F(BoardTest, BlindBoxesHideInCoveredCardsOfTheirLayers) {
    // With five layers a setting n means layer 5 - n, counted from 0 at the bottom: 5 gives layer
    // 0, 4 gives 1, and 2 gives 3. A setting of 1 would be layer 4, the uncovered top.
    EXPECT_THAT(BlindLayers(5, {5, 4, 3, 2, 2, 2}),
                ElementsAre(Pair(Wolf, 0), Pair(Poo, 3), Pair(Paper, 3), Pair(Heart, 1), Pair(Broom, 2),
                            Pair(Leaf, 3)));
    // The top layer is free, and the other settings name no layer.
    EXPECT_THAT(BlindLayers(5, {1, 6, -2, 0, 0, 0}), IsEmpty());
    // The same settings that would hide boxes in level 1 hide none in level 0.
    EXPECT_THAT(BlindLayers(5, {2, 2, 2, 2, 2, 2}, 0), IsEmpty());

    std::set<int> firstBand;
    for (int deal = 0; deal < 40; ++deal) {
        // The second band is layers -1 and 0, and the third lies wholly below the board.
        const auto found = BlindLayers(5, {0, -1, 0, -1, -1, 0});
        // A setting of -1 draws from a band of layers. Only layer 0 of the second band exists, so
        // that box is fixed, while the first band leaves a choice between layers 2 and 3.
        ASSERT_THAT(found, ElementsAre(Pair(Poo, 0), Key(Heart)));
        firstBand.insert(found.at(Heart));
    }
    EXPECT_THAT(firstBand, ElementsAre(2, 3));
}

TEST_F(BoardTest, ThePlayClockLeavesOutPausesHoweverOftenTheyAreAskedFor) {
    GameData game(0);
    PassSeconds(10);
    // Continuing a clock that already runs changes nothing. The later second stop must not move
    // the start of the pause either, or its 30 seconds would count as play.
    game.TimeContinue();
    game.TimeStop();
    PassSeconds(30);
    game.TimeStop();
    EXPECT_EQ(game.GetDeltaTime(), 10);
    game.TimeContinue();
    PassSeconds(5);
    EXPECT_EQ(game.GetDeltaTime(), 15);
}

TEST_F(BoardTest, OnlyAGrantedToolCanBeUsedAndItsStateTravelsToTheNextLevel) {
    GameData first(0);
    std::vector<std::string> events;
    first.onItemGet = [&](GameItemType type) { events.push_back("get " + Name(type)); };
    first.onItemUsed = [&](GameItemType type) { events.push_back("use " + Name(type)); };
    EXPECT_FALSE(first.UseItem(GameItemType::Push));
    first.AddItem(GameItemType::Push);
    EXPECT_TRUE(first.UseItem(GameItemType::Push));
    EXPECT_FALSE(first.UseItem(GameItemType::Push));
    (*first.items)[GameItemType::Revive] = GameItemStatus::Activity;
    // An activity status written straight into the map does not make the tool usable, and no event
    // is raised for a refused use.
    EXPECT_FALSE(first.UseItem(GameItemType::Revive));
    first.AddActivityItem(GameItemType::Revive);
    EXPECT_THAT(events, ElementsAre("get Push", "use Push", "get Revive"));

    // Both games are given the same items. A used Push stays used, so it cannot be used again, but
    // the activity's Revive falls back to not owned.
    GameData second(1, first.items);
    EXPECT_EQ(GameData::usingGame.Get(), &second);
    EXPECT_NE(second.uuid, first.uuid);
    EXPECT_EQ(second.ItemStatus(GameItemType::Push), GameItemStatus::Used);
    EXPECT_EQ(second.ItemStatus(GameItemType::Revive), GameItemStatus::DontHave);
}

TEST_F(BoardTest, EveryPackagedLevelBuildsAndCanBeClearedByCount) {
    const std::vector<PackagedLevel> levels = PackagedLevels();
    EXPECT_GE(levels.size(), 7u * 3 + 3 * 3 + 3 * 3 + 7 + 10);
    for (const PackagedLevel& level : levels) {
        SCOPED_TRACE(level.name);
        ASSERT_EQ(FindLevelFault(level.map, level.index), std::nullopt);
        GameData game(level.index);
        game.RandomCreateGame(level.BuildInfo());

        std::array<int, kCardTypeCount> count{};
        for (const CardData* card : CardsOn(game)) ++count[static_cast<int>(card->type)];
        // Cards leave in threes, so a remainder in any type would make the level impossible to
        // clear.
        EXPECT_THAT(count, Each(ResultOf([](int cards) { return cards % 3; }, 0)));
        int dishes = 0;
        // Types 20 to 27 form four pairs whose halves must be equally many. Each pair is one dish
        // and needs one plate: two of type 20, two of type 21 and no others call for two plates.
        for (int ingredient = 20; ingredient < 28; ingredient += 2) {
            EXPECT_EQ(count[ingredient], count[ingredient + 1]);
            dishes += count[ingredient];
        }
        EXPECT_EQ(count[static_cast<int>(kPlate)], dishes);
        EXPECT_EQ(dishes > 0, level.index == 2);
    }
}

}  // namespace
}  // namespace tuppo
