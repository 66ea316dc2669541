/*
 * Drives a table with thousands of random taps, tools and pauses and compares it with rules that
 * hold in any state. Each step acts once, then CheckRules tests what must be true even in the
 * middle of an animation; now and then CheckAtRest lets the table settle and balances all the
 * cards of the level. NextLevel starts a fresh random level when one is over or by chance, and
 * Rescue carries a lost one on. The same test runs for the default mode and for PVP.
 */
#include "core/table/TableTest.h"

namespace tuppo {
namespace {

/// Plays like a monkey, at any moment and as fast as frames allow, and checks the table all the while.
class RandomPlayTest : public TableTest, public ::testing::WithParamInterface<Mode> {
protected:
    void NextLevel() {
        // Six layers of nine make 54 cards, which the 18 triples of either list below fill
        // exactly. Changing one number means changing the others.
        static constexpr int kCardsPerLayer = 9;
        std::vector<Layer> layers(6);
        for (Layer& layer : layers) {
            // A card is 8 units wide and high, so a step of at least 8 keeps the cards of one
            // layer from overlapping each other.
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
        // CheckAtRest balances `points` against the cards of the current level only, so the count
        // has to start again with each deal.
        reports.clear();
        points = 0;
    }

    const CardUI* PickCard(bool free) {
        GameTable::Cards cards = table.BoardCards();
        std::erase_if(cards, [free](const CardUI* card) { return card->cardData->selectable != free; });
        return cards.empty() ? nullptr : cards[random.Next(static_cast<int>(cards.size()))];
    }

    // Asks the layer instead of the view, so the answer stays right after the card's view has
    // moved to the bar.
    static bool IsOnBoard(const CardData& card) { return card.parent->HaveCard(card.x, card.y); }

    void TapFreeCard() {
        const CardUI* view = PickCard(true);
        if (!view) return;
        const CardData& card = *view->cardData;
        const bool blinks = view->GetNode().Scale().x < 1 || view->GetNode().At("Blind").IsActive();
        // The tap is sent in any case, but only under these conditions must the card leave. During
        // a reveal, on a box, on a soiled card or on a view that is still lifted or shrunk, a tap
        // may rightly do something else or nothing.
        const bool mustLeave = table.GetState() == GameTable::State::Playing && !table.IsRevealing() &&
                               !view->IsLifted() && !card.isBlind && !card.isPoo && !blinks;
        const std::size_t reportsBefore = reports.size();
        Tap(view->GetNode());
        // A new report means that this tap ended the level, after which the card's place is no
        // longer certain.
        if (!mustLeave || reports.size() > reportsBefore) return;
        EXPECT_FALSE(IsOnBoard(card)) << "a tap was lost";
        ++done["tap"];
    }

    void TapCoveredCard() {
        const CardUI* view = PickCard(false);
        // A reveal can remove covered cards by itself, as the broom does, so nothing can be
        // expected of them then.
        if (!view || table.IsRevealing()) return;
        const CardData& card = *view->cardData;
        Tap(view->GetNode());
        EXPECT_TRUE(IsOnBoard(card)) << "a covered card was taken";
    }

    void Act() {
        const int choice = random.Next(100);
        if (choice < 66) return TapFreeCard();
        if (choice < 70) return TapCoveredCard();
        // The tools return whether they worked, and adding that bool counts the successes only.
        if (choice < 78) return void(done["undo"] += table.UnDo());
        if (choice < 79) return void(done["shuffle"] += table.Refresh());
        if (choice < 82) return void(done["push"] += table.PushNewLayer());
        Watch(random.Range(0, table.IsRevealing() ? 2 : 0.5F));
    }

    void Watch(double seconds) {
        // The assertions in CheckRules merely return from it, so HasFailure is what stops the wait
        // at the first broken rule.
        WaitUntil(
            [this] {
                CheckRules();
                return HasFailure();
            },
            seconds);
    }

    void Rescue() {
        if (GetParam() == Mode::PVP) {
            table.PvpPushNewLayer();
        } else {
            // The offer is open for at least this long.
            Watch(0.4);
            table.Revive();
        }
        // The test allows one report at a time, so the old one must go before the level can be
        // lost again.
        reports.clear();
        ++done["rescue"];
    }

    void CheckRules() const {
        const std::vector<CardData*> board = CardsOn(*game);
        // Compares the flag the game keeps up to date with a fresh search through the whole board.
        for (const CardData* card : board) ASSERT_EQ(card->selectable, !IsCoveredBySearch(*card, board));
        const GameTable::Cards boardViews = table.BoardCards();
        for (const CardUI* view : boardViews)
            ASSERT_EQ(view->GetNode().IsTapTarget(), view->cardData->selectable && !view->IsLifted());

        std::set<const CardData*> cards;
        std::map<CardType, int> held;
        for (const GameTable::Cards& list : {boardViews, table.BarCards(), table.BeltCards()}) {
            for (const CardUI* view : list) {
                // The insertion fails when two views, in whichever of the three lists, stand for
                // the same card.
                ASSERT_TRUE(view->cardData && cards.insert(view->cardData).second) << "doubled";
                ASSERT_NE(view->GetNode().Parent(), &pool) << "in play and in the pool";
                ++held[view->cardData->type];
            }
        }
        // Cards leave only three at a time: three alike, or two ingredients with a plate.
        for (const auto& [face, count] : held) {
            // Recipe faces are left out because a dish takes one of each: of six 21s, five remain,
            // which is no multiple of three. Their counts must equal the plates' instead, and in a
            // level without recipes all are 0.
            if (face < CardType::CARD21) {
                ASSERT_EQ(count % kTriple, 0) << Name(face);
            }
        }
        ASSERT_EQ(held[CardType::CARD21], held[kPlate]);
        ASSERT_EQ(held[CardType::CARD22], held[kPlate]);
    }

    /// Every card is on the board, in the bar or on the belt, has scored, or has gone into a dish.
    void CheckAtRest() {
        Wait(table.IsRevealing() ? 9 : 2.5);
        const int held = static_cast<int>(table.BoardCards().size() + Bar().size() + Belt().size());
        const auto dishes = std::ranges::count(dealt, CardType::CARD30, &CardData::type);
        // A dish is itself a dealt card turned into `CARD30`, still held or already scored. Only
        // the two others that went into it need adding.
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

    // The fixed seed repeats the same choices on each run, so a failing step can be reached again.
    Random random{7};
    const Node& pool = root.Part("CardPool");
    /// How often each kind of action took effect.
    std::map<std::string, int> done;
};

TEST_P(RandomPlayTest, CoveringStaysExactAndNoCardOrViewIsLostOrDoubled) {
    NextLevel();
    for (int step = 0; step < 5000 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        Act();
        CheckRules();
        if (random.Next(60) == 0) CheckAtRest();
        ASSERT_LE(reports.size(), 1u);

        // A lost level is not always rescued at once; until then the steps go on against a table
        // that has ended.
        if (table.GetState() == GameTable::State::Over || random.Next(300) == 0) {
            NextLevel();
        } else if (!reports.empty() && random.Next(2)) {
            Rescue();
        }
    }
    // Without these minimums the run could pass although most actions had been refused.
    EXPECT_GT(done["tap"], 1000);
    for (const char* action : {"undo", "shuffle", "push", "rescue"}) EXPECT_GT(done[action], 10) << action;

    // One level's worth of views, and the few that were still shrinking when a level began.
    table.EndGame();
    Wait(1);
    EXPECT_EQ(CountShown("Textures/CardIcon/card_body"), 0);
    EXPECT_LE(pool.ChildCount(), std::ssize(dealt) + 6 * kTriple);
    EXPECT_EQ(Tween::Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, RandomPlayTest, ::testing::Values(Mode::DEFAULT, Mode::PVP),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
}  // namespace tuppo
