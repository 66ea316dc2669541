/*
 * Looks for an order of taking cards that wins a table position without overfilling the bar or the
 * belt. PlanWin tries several levels of caution, each with growing beam widths, and returns the
 * first plan that wins. A Search first describes which cards cover which, then Run deepens the
 * beam by one card at a time: Moves scores the possible cards, Advance keeps the best distinct
 * results, and After builds each new state. The states share one list of steps, from which the
 * plan is read backwards at the end.
 */
#include "support/game/TableSolver.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <random>
#include <unordered_set>

#include "core/board/LayerData.h"

namespace tuppo {
namespace {

// The most cards a board may have: setting a bit at or beyond this index throws std::out_of_range.
constexpr int kMostCards = 512;
constexpr int kFirstIngredient = static_cast<int>(CardType::CARD21);
constexpr int kFirstDish = static_cast<int>(CardType::CARD30);
constexpr int kDishCount = 4;
constexpr float kDiggingWeight = 0.15f;
using CardSet = std::bitset<kMostCards>;

/// The faces that wait in the bar and on the belt.
struct Hand {
    std::array<std::uint8_t, kCardTypeCount> count{};
    int inBar = 0;
    int onBelt = 0;
    int facesInBar = 0;

    // Adds one face and clears a completed triple at once. With 5 cards of 3 faces in the bar, two
    // of them equal, a third equal one makes 6, then 3 cards of 2 faces.
    void Take(int face) {
        ++count[face];
        if (IsRecipeCard(static_cast<CardType>(face))) return Cook();
        ++inBar;
        facesInBar += count[face] == 1;
        if (count[face] < kTriple) return;
        count[face] = 0;
        inBar -= kTriple;
        --facesInBar;
    }

    // Expects the new card in count already. Dish 1, for example, uses up CARD21 + 2, CARD21 + 3
    // and a plate, then goes through Take as CARD30 + 1, where it may complete a triple itself.
    void Cook() {
        ++onBelt;
        for (int dish = 0; dish < kDishCount; ++dish) {
            const int first = kFirstIngredient + 2 * dish;
            const std::array parts = {first, first + 1, static_cast<int>(kPlate)};
            if (!count[parts[0]] || !count[parts[1]] || !count[parts[2]]) continue;
            for (int part : parts) --count[part];
            onBelt -= kTriple;
            return Take(kFirstDish + dish);
        }
    }
};

/// How warily a search treats the harmful blind boxes.
enum class Caution { AvoidWolfAndPoo, PooOnlyWithPaper, None };

/// A beam search: it takes one card at a time and keeps only the most promising positions of each depth.
class Search {
public:
    Search(const TablePosition& position, Caution caution) : position(position), caution(caution) {
        for (int i = 0; i < std::ssize(position.board); ++i) Describe(i);
    }

    /// True when the plan wins.
    bool Run(int width, std::vector<CardData*>& plan) {
        // The steps belong to one run, but the card descriptions stay, so a Search can run again
        // with another width.
        steps.clear();
        std::vector<State> beam = {Start()};
        bool won = false;
        for (std::size_t depth = 0; depth < cards.size() && !won; ++depth) {
            std::vector<State> next = Advance(beam, width);
            // The old beam is kept when no card can be taken, so the plan then holds the best line
            // found so far.
            if (next.empty()) break;
            beam = std::move(next);
            // States of equal depth have equally many cards left, so looking at the first is
            // enough. Taking the leaf wins at once; an absent leaf equals no card.
            won = beam[0].left.none() || steps[beam[0].step].card == leaf;
        }
        plan.clear();
        for (int step = beam[0].step; step >= 0; step = steps[step].previous)
            plan.push_back(position.board[steps[step].card]);
        std::ranges::reverse(plan);
        return won;
    }

private:
    struct Card {
        int face = 0;
        CardSet above;
        std::vector<int> below;
        /// Digging pays: a card is worth more the more lies under it.
        float worth = 0;
        std::uint64_t hash = 0;
    };
    // A position within the search: the cards left, those free to take, and the last step that led
    // here. The step is an index into steps, or -1 at the start, which spares each state a copy of
    // its path.
    struct State {
        CardSet left;
        std::vector<int> free;
        Hand hand;
        float worth = 0;
        std::uint64_t hash = 0;
        int step = -1;
    };
    struct Move {
        float score;
        int state;
        int card;
    };
    struct Step {
        int previous;
        int card;
    };

    void Describe(int index) {
        const CardData& data = *position.board[index];
        // Each card gets a random number from a generator with its default seed, so the same board
        // leads to the same search.
        Card& card = cards.emplace_back(Card{.face = static_cast<int>(data.type), .hash = hashes()});
        for (int i = 0; i < std::ssize(position.board); ++i) {
            const CardData& other = *position.board[i];
            if (!other.IsCardMasked(data)) continue;
            if (other.parent->level > data.parent->level) card.above.set(i);
            if (other.parent->level >= data.parent->level) continue;
            card.below.push_back(i);
            // The board lists the lower layers first, so their cards are described already.
            card.worth = std::max(card.worth, cards[i].worth + 1);
        }
        if (!data.isBlind) return;
        if (data.blindType == BlindCardType::Wolf) wolf = index;
        if (data.blindType == BlindCardType::Poo) poo = index;
        if (data.blindType == BlindCardType::Paper) paper = index;
        if (data.blindType == BlindCardType::Leaf) leaf = index;
    }

    State Start() const {
        State start;
        for (int i = 0; i < std::ssize(cards); ++i) {
            start.left.set(i);
            if (cards[i].above.none()) start.free.push_back(i);
        }
        // The waiting faces go through Take as well, so the counters agree with those of later
        // moves.
        for (CardType face : position.bar) start.hand.Take(static_cast<int>(face));
        for (CardType face : position.belt) start.hand.Take(static_cast<int>(face));
        return start;
    }

    bool IsUncovered(const State& state, int card) const { return (cards[card].above & state.left).none(); }

    bool MayTake(const State& state, int card) const {
        // A soiled card needs the paper uncovered, whatever the caution. This also holds once the
        // paper has been taken.
        if (position.board[card]->isPoo) return paper && IsUncovered(state, *paper);
        if (caution == Caution::AvoidWolfAndPoo) return card != wolf && card != poo;
        if (caution == Caution::None || !poo || !paper) return true;
        // The poo and the paper wait until both are uncovered, so that the paper is within reach
        // once the poo is out. Other cards are not restricted.
        return (card != poo && card != paper) || (IsUncovered(state, *poo) && IsUncovered(state, *paper));
    }

    std::vector<Move> Moves(const std::vector<State>& beam) const {
        std::vector<Move> moves;
        for (int i = 0; i < std::ssize(beam); ++i) {
            for (int card : beam[i].free) {
                // The leaf ends the level, so it becomes the only move and no other state is
                // followed.
                if (card == leaf) return {{0, i, card}};
                Hand hand = beam[i].hand;
                hand.Take(cards[card].face);
                // Checked after the triple or dish has cleared. With 7 places and 6 cards in the
                // bar, a third equal face passes with 4 left, while another face reaches 7 and is
                // dropped.
                if (hand.inBar >= position.barPlaces || hand.onBelt >= position.beltPlaces) continue;
                if (!MayTake(beam[i], card)) continue;
                // Different faces and belt cards weigh more than mere number. With 4 cards of 2
                // faces in the bar and 1 on the belt, the clutter is 4 + 4 + 3 = 11; a total worth
                // of 20 gives 3 - 11 = -8.
                const int clutter = hand.inBar + 2 * hand.facesInBar + 3 * hand.onBelt;
                moves.push_back({kDiggingWeight * (beam[i].worth + cards[card].worth) - clutter, i, card});
            }
        }
        return moves;
    }

    std::vector<State> Advance(const std::vector<State>& beam, int width) {
        std::vector<Move> moves = Moves(beam);
        std::ranges::sort(moves, std::greater{}, &Move::score);
        std::vector<State> next;
        std::unordered_set<std::uint64_t> seen;
        for (const Move& move : moves) {
            if (std::ssize(next) == width) break;
            // XOR does not depend on order, so taking A then B gives the same hash as B then A.
            // Moves come best first, so the better way to the same set of taken cards stays.
            if (seen.insert(beam[move.state].hash ^ cards[move.card].hash).second)
                next.push_back(After(beam[move.state], move.card));
        }
        return next;
    }

    State After(State state, int taken) {
        const Card& card = cards[taken];
        state.left.reset(taken);
        std::erase(state.free, taken);
        for (int below : card.below) {
            // Tested after the taken card has left the set. A card under two others becomes free
            // only with the second.
            if (IsUncovered(state, below)) state.free.push_back(below);
        }
        state.hand.Take(card.face);
        state.worth += card.worth;
        state.hash ^= card.hash;
        steps.push_back({state.step, taken});
        state.step = static_cast<int>(steps.size()) - 1;
        return state;
    }

    // Held by reference, so the position must outlive the search.
    const TablePosition& position;
    const Caution caution;
    std::mt19937_64 hashes;
    std::vector<Card> cards;
    std::optional<int> wolf, poo, paper, leaf;
    std::vector<Step> steps;
};

bool Holds(const TablePosition& position, BlindCardType kind) {
    return std::ranges::any_of(
        position.board, [&](const CardData* card) { return card->isBlind && card->blindType == kind; });
}

}  // namespace

std::vector<CardData*> PlanWin(const TablePosition& position) {
    std::vector<Caution> cautions;
    // With a leaf the level can be won without clearing the board, so wolf and poo can be left
    // alone. Without one every card must go, and avoiding them could not win.
    if (Holds(position, BlindCardType::Leaf)) cautions.push_back(Caution::AvoidWolfAndPoo);
    if (Holds(position, BlindCardType::Poo)) cautions.push_back(Caution::PooOnlyWithPaper);
    cautions.push_back(Caution::None);

    std::vector<CardData*> plan;
    for (Caution caution : cautions) {
        Search search(position, caution);
        // Narrow beams come first because they cost least; the wide ones run only when these fail.
        for (int width : {30, 200, 1200}) {
            if (search.Run(width, plan)) return plan;
        }
    }
    // No search won, so this is the partial plan of the last and widest one. It is empty when no
    // card could be taken.
    return plan;
}

}  // namespace tuppo
