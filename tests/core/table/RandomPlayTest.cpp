#include "core/table/TableTest.h"

namespace tuppo {
namespace {

/// Plays like a monkey, at any moment and as fast as frames allow, and checks the table after every step.
class RandomPlayTest : public TableTest, public ::testing::WithParamInterface<Mode> {
protected:
    void NextLevel() {
        static constexpr int kCardsPerLayer = 9;
        std::vector<Layer> layers(6);
        for (Layer& layer : layers) {
            const int left = random.Next(8), top = random.Next(8), step = random.Next(8, 12);
            for (int i = 0; i < kCardsPerLayer; ++i)
                layer.push_back({0, left + i % 3 * step, top + i / 3 * step});
        }
        const LevelTriples plain = {{"1", 4}, {"2", 4}, {"3", 3}, {"4", 3}, {"5", 2}, {"6", 2}};
        const LevelTriples kitchen = {{"1", 3},  {"2", 3},  {"3", 3}, {"4", 3},
                                      {"21", 2}, {"22", 2}, {"29", 2}};
        const bool isKitchen = GetParam() == Mode::DEFAULT && random.Next(2);
        BlindBoxLayers boxes{};
        for (int& layer : boxes)
            layer = GetParam() == Mode::DEFAULT && random.Next(3) == 0 ? random.Next(2, 7) : 0;
        Deal(LevelOf(layers, isKitchen ? kitchen : plain), isKitchen ? 2 : 1, boxes);
        Show(GetParam());
        reports.clear();
        points = 0;
    }

    void TapSomeCard() {
        GameTable::Cards free = table.BoardCards();
        std::erase_if(free, [](const CardUI* card) { return !card->cardData->selectable; });
        if (free.empty()) return;
        const CardUI& view = *free[random.Next(static_cast<int>(free.size()))];
        const CardData& card = *view.cardData;
        const bool blinks = view.GetNode().Scale().x < 1 || view.GetNode().At("Blind").IsActive();
        const bool mustLeave = table.GetState() == GameTable::State::Playing && !table.IsRevealing() &&
                               !view.IsLifted() && !card.isBlind && !card.isPoo && !blinks;
        const std::size_t reportsBefore = reports.size();
        Tap(view.GetNode());
        if (!mustLeave || reports.size() > reportsBefore) return;
        EXPECT_TRUE(view.IsLifted()) << "a tap was lost";
        ++cardsTaken;
    }

    void Act() {
        const int choice = random.Next(100);
        if (choice < 70) return TapSomeCard();
        if (choice < 78) return void(table.UnDo());
        if (choice < 79) return void(table.Refresh());
        if (choice < 82) return void(table.PushNewLayer());
        Wait(random.Range(0, table.IsRevealing() ? 2 : 0.5F));
    }

    void CheckRules() const {
        const std::vector<CardData*> board = CardsOn(*game);
        for (const CardData* card : board) ASSERT_EQ(card->selectable, !IsCoveredBySearch(*card, board));

        std::set<const CardData*> cards;
        for (const GameTable::Cards& list : {table.BoardCards(), table.BarCards(), table.BeltCards()}) {
            for (const CardUI* view : list)
                ASSERT_TRUE(view->cardData && cards.insert(view->cardData).second);
        }
        for (const CardUI* view : table.BoardCards()) {
            ASSERT_EQ(view->GetNode().IsTapTarget(), view->cardData->selectable && !view->IsLifted());
        }
    }

    /// Every card is on the board, in the bar or on the belt, has scored, or has gone into a dish.
    void CheckAtRest() {
        Wait(table.IsRevealing() ? 9 : 2.5);
        const int held = static_cast<int>(table.BoardCards().size() + Bar().size() + Belt().size());
        const auto dishes = std::ranges::count(dealt, CardType::CARD30, &CardData::type);
        ASSERT_EQ(held + points + 2 * dishes, std::ssize(dealt));
        ASSERT_EQ(CountShown("Textures/CardIcon/card_body"), held);
        for (const CardUI* view : table.BoardCards()) {
            ASSERT_FALSE(view->IsLifted());
            ASSERT_EQ(view->GetNode().Position(), view->GetCardPosition());
            ASSERT_EQ(view->GetNode().At("mask").IsActive(), !view->cardData->selectable);
        }
        for (int i = 0; i < std::ssize(Bar()); ++i)
            ASSERT_EQ(table.BarCards()[i]->GetNode().Position(), table.GetSelectedPosition(i));
        if (table.GetState() == GameTable::State::Playing) {
            ASSERT_LT(std::ssize(Bar()), table.MAX_SELECT_COUNT);
            ASSERT_GT(game->GetCardCount(), 0);
        }
    }

    Random random{7};
    int cardsTaken = 0;
};

TEST_P(RandomPlayTest, CoveringStaysExactAndNoCardOrViewIsLostOrDoubled) {
    NextLevel();
    for (int step = 0; step < 5000 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        Act();
        CheckRules();
        if (random.Next(60) == 0) CheckAtRest();
        ASSERT_LE(reports.size(), 1u);

        if (table.GetState() == GameTable::State::Over || random.Next(300) == 0) {
            NextLevel();
        } else if (!reports.empty() && random.Next(2)) {
            reports.clear();
            GetParam() == Mode::PVP ? table.PvpPushNewLayer() : void(table.Revive());
        }
    }
    EXPECT_GT(cardsTaken, 1000);

    // One level's worth of views, and the few that were still shrinking when a level began.
    table.EndGame();
    Wait(1);
    EXPECT_EQ(CountShown("Textures/CardIcon/card_body"), 0);
    EXPECT_LE(root.Part("CardPool").ChildCount(), std::ssize(dealt) + 10);
    EXPECT_EQ(Tween::Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, RandomPlayTest, ::testing::Values(Mode::DEFAULT, Mode::PVP),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
}  // namespace tuppo
