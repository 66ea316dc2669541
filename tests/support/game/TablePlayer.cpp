/*
 * Plays a live level by planning on a snapshot and tapping the planned cards. Position turns the
 * table into a TablePosition, PlanWin orders the cards, and FollowPlan taps them until a box, a
 * limit or the level's end stops it; the callers then loop and plan again. The two losing methods
 * choose cards by rank instead and fall back on one planned step when no card suits. Begin must
 * run first, because IsPlaying compares the table with the level id it stores.
 */
#include "support/game/TablePlayer.h"

#include <climits>

#include "engine/base/Clock.h"
#include "support/game/Levels.h"

namespace tuppo {
namespace {

constexpr double kPatience = 10;
/// An opened box blinks as it becomes a card.
constexpr double kBlinkSeconds = 0.05;

int Count(const std::vector<CardType>& faces, CardType face) {
    return static_cast<int>(std::ranges::count(faces, face));
}

// Ingredients lie in pairs from CARD21 up to the plate, so a dish needs faces first and first + 1
// as well as a plate.
bool HoldsADish(const std::vector<CardType>& belt) {
    for (int first = static_cast<int>(CardType::CARD21); first < static_cast<int>(kPlate); first += 2) {
        if (Count(belt, kPlate) && Count(belt, CardType(first)) && Count(belt, CardType(first + 1)))
            return true;
    }
    return false;
}

}  // namespace

bool TablePlayer::Win() {
    Begin();
    // INT_MAX leaves the plan without a practical limit, so FollowPlan returns at a box, at the
    // plan's end or at the level's end.
    for (int cardsLeft = INT_MAX; IsPlaying() && GameTable::Live()->Game()->GetCardCount() > 0;) {
        if (!FollowPlan(cardsLeft)) return false;
    }
    WaitFor("the win", [this] { return !IsPlaying(); });
    // The table may be gone by now, which counts as a win; only a table in the Lost state does
    // not.
    return !GameTable::Live() || GameTable::Live()->GetState() != GameTable::State::Lost;
}

void TablePlayer::Take(int cards) {
    Begin();
    // FollowPlan counts the cards down by reference. An opened box is not counted.
    while (cards > 0 && IsPlaying() && FollowPlan(cards)) {
    }
}

bool TablePlayer::Lose() {
    Begin();
    while (IsPlaying()) {
        const TablePosition position = Position();
        // The rank is the number of equal faces in the bar, so the rarest face is taken and
        // triples are put off. Recipe cards are left out, as they go to the belt.
        const CardData* card =
            Choose([&](CardType face) { return IsRecipeCard(face) ? -1 : Count(position.bar, face); });
        if (!card) {
            // Without a plain free card, a single planned step may uncover one.
            int one = 1;
            if (!FollowPlan(one)) return false;
            continue;
        }
        const bool completes = Count(position.bar, card->type) == kTriple - 1;
        Tap(*card);
        // The bar was read before the tap. With 7 places and 6 cards in it, a card that completes
        // no triple gives 6 + 1 >= 7, so the bar is full.
        if (!completes && std::ssize(position.bar) + 1 >= position.barPlaces) return true;
    }
    return false;
}

bool TablePlayer::LoseOnBelt() {
    Begin();
    while (IsPlaying()) {
        const TablePosition position = Position();
        // The face is tried on a copy of the belt and refused if a dish would come of it, since a
        // dish clears places. The others share rank 0, so the first one found is taken.
        const CardData* card = Choose([&](CardType face) {
            std::vector<CardType> belt = position.belt;
            belt.push_back(face);
            return IsRecipeCard(face) && !HoldsADish(belt) ? 0 : -1;
        });
        int one = 1;
        if (card) Tap(*card);
        if (card && std::ssize(position.belt) + 1 >= position.beltPlaces) return true;
        if (!card && !FollowPlan(one)) return false;
    }
    return false;
}

void TablePlayer::Begin() {
    WaitFor("a level",
            [] { return GameTable::Live() && GameTable::Live()->GetState() == GameTable::State::Playing; });
    // The id tells this level from a following one that may already be playing on the table.
    levelId = GameTable::Live()->Game()->uuid;
    // Whatever is under way comes to rest first.
    screen.Wait(kCookingSeconds);
}

bool TablePlayer::IsPlaying() const {
    const GameTable* table = GameTable::Live();
    return table && table->Game()->uuid == levelId && table->GetState() == GameTable::State::Playing;
}

TablePosition TablePlayer::Position() {
    const GameTable& table = *GameTable::Live();
    TablePosition position{.board = CardsOn(*table.Game()),
                           .barPlaces = table.MAX_SELECT_COUNT,
                           .beltPlaces = table.MAX_SELECT_COUNT_LV3};
    for (const CardUI* card : table.BarCards()) {
        position.bar.push_back(card->cardData->type);
        // A complete triple is dropped from the list, so the position counts it as gone even while
        // the table still shows its cards.
        if (Count(position.bar, position.bar.back()) == kTriple)
            std::erase(position.bar, card->cardData->type);
    }
    for (const CardUI* card : table.BeltCards()) position.belt.push_back(card->cardData->type);
    return position;
}

bool TablePlayer::FollowPlan(int& cardsLeft) {
    const std::vector<CardData*> plan = PlanWin(Position());
    for (CardData* card : plan) {
        // The plan stops at a box or a soiled card, because opening a box can change the board.
        // The caller plans anew from what is there then.
        if (card->isBlind || card->isPoo) {
            OpenBlindBox(*card);
            break;
        }
        Tap(*card);
        if (--cardsLeft == 0 || !IsPlaying()) break;
    }
    // True also when the limit or the level's end cut the plan short; false means that no card
    // could be taken.
    return !plan.empty();
}

CardData* TablePlayer::Choose(const std::function<int(CardType)>& rank) const {
    CardData* best = nullptr;
    for (CardData* card : CardsOn(*GameTable::Live()->Game())) {
        if (!card->selectable || card->isBlind || card->isPoo || rank(card->type) < 0) continue;
        // The comparison is strict, so among equal ranks the card that comes first in CardsOn
        // stays.
        if (!best || rank(card->type) < rank(best->type)) best = card;
    }
    return best;
}

// The paper is only of use after the poo, and a soiled card needs the paper first.
void TablePlayer::OpenBlindBox(CardData& card) {
    const auto freeBox = [](BlindCardType kind) -> CardData* {
        for (CardData* each : CardsOn(*GameTable::Live()->Game())) {
            if (each->isBlind && each->blindType == kind && each->selectable) return each;
        }
        return nullptr;
    };
    // A soiled card leads to the paper, and the paper leads to the poo box if one is free. Just
    // one box is opened per call; the next plan goes on from there. This relies on the search
    // planning a soiled card only once the paper is uncovered.
    CardData* box = card.isPoo ? freeBox(BlindCardType::Paper) : &card;
    if (box->blindType == BlindCardType::Paper && freeBox(BlindCardType::Poo))
        box = freeBox(BlindCardType::Poo);
    Tap(*box);
    WaitFor("the end of a reveal", [this] { return !IsPlaying() || !GameTable::Live()->IsRevealing(); });
    if (IsPlaying()) screen.Wait(kBlinkSeconds);
}

void TablePlayer::Tap(const CardData& card) {
    const GameTable::Cards board = GameTable::Live()->BoardCards();
    const Node& view = (*std::ranges::find(board, &card, &CardUI::cardData))->GetNode();
    // The level may end during the wait, so the condition also holds then and the tap is skipped.
    WaitFor("a card to take taps", [&] { return !IsPlaying() || Screen::CanPress(view); });
    if (!IsPlaying()) return;
    const bool cooks = IsRecipeCard(card.type);
    screen.Tap(Screen::CenterOf(view));
    if (cooks && IsPlaying()) screen.Wait(kCookingSeconds);
}

void TablePlayer::WaitFor(const char* what, const std::function<bool()>& condition) {
    // The time is that of the game's frames, and each round runs one more frame. A condition that
    // already holds runs none.
    for (const double end = Clock::FrameTime() + kPatience; !condition(); screen.Frame()) {
        if (Clock::FrameTime() >= end) throw std::runtime_error(std::string("waited in vain for ") + what);
    }
}

}  // namespace tuppo
