/*
 * Collects recipe cards on the belt and turns two ingredients and a plate into a dish.
 * `ClickMenuCard` finds a group at the tap and moves it from `selectedCardsLv3` to
 * `waitForRemoveLv3`. A landing then lets `DisappearLv3` bring the ingredients to the plate, which
 * takes on the dish's face and goes back through `ClickedCard`. The belt's lists work like the
 * bar's, but a full belt is reported as a loss that no revive mends.
 */
#include <algorithm>
#include <ranges>

#include "core/table/GameTable.h"
#include "engine/base/Log.h"

namespace tuppo {
namespace {

using enum CardType;

constexpr float kFuseSeconds = 0.2F;
constexpr float kIngredientShrinkSeconds = 0.1F;

/// The dish that each ingredient goes into.
const std::map<CardType, CardType> CombineMenu = {
    {CARD21, CARD30}, {CARD22, CARD30}, {CARD23, CARD31}, {CARD24, CARD31},
    {CARD25, CARD32}, {CARD26, CARD32}, {CARD27, CARD33}, {CARD28, CARD33},
};

/// Nothing for the plate.
std::optional<CardType> DishOf(CardType face) {
    const auto entry = CombineMenu.find(face);
    return entry == CombineMenu.end() ? std::nullopt : std::optional(entry->second);
}

CardType FaceOf(const CardUI* card) {
    return card->cardData->type;
}

/// Both ingredients of a dish and a plate, the newest of each; empty when the cards make no dish.
GameTable::Cards FindGroup(const GameTable::Cards& unmatched) {
    // With 21, plate, 22 the search starts at 22 and yields 22, plate, 21. The key is an
    // ingredient, so a group's front always tells the dish; a face already in the group is passed
    // over, which also keeps the key from joining twice.
    for (CardUI* key : std::views::reverse(unmatched)) {
        if (FaceOf(key) == kPlate) continue;
        GameTable::Cards group = {key};
        for (CardUI* other : std::views::reverse(unmatched)) {
            const CardType face = FaceOf(other);
            const bool belongs = face == kPlate || DishOf(face) == DishOf(FaceOf(key));
            if (belongs && std::ranges::count(group, face, FaceOf) == 0) group.push_back(other);
        }
        if (group.size() == kTriple) return group;
    }
    return {};
}

}  // namespace

void GameTable::ClickMenuCard(CardUI& cardUI) {
    selectedCardsLv3.push_back(&cardUI);
    if (Cards group = FindGroup(selectedCardsLv3); !group.empty()) {
        for (CardUI* card : group) {
            std::erase(selectedCardsLv3, card);
            Log::Debug("cardtype:{}", Name(FaceOf(card)));
        }
        waitForRemoveLv3.push_back(std::move(group));
    }

    // Plates have no dish, and two empty optionals compare equal, so plates stand together just as
    // the ingredients of one dish do.
    const int place = InsertBehindKin(showListCardsLv3, cardUI,
                                      [](CardType a, CardType b) { return DishOf(a) == DishOf(b); });
    cardUI.FlyTo(selectedListLv3, GetSelectedPositionLv3(place), kFlightSeconds);
    RefreshListLv3();
    Timer::After(thisLevel, kFlightSeconds, [this] { SelectLv3(); });

    if (std::ssize(selectedCardsLv3) >= MAX_SELECT_COUNT_LV3) ReportGameOver(false, true);
}

void GameTable::SelectLv3() {
    Log::Debug("waitForRemoveLv3:{}", waitForRemoveLv3.size());
    if (!waitForRemoveLv3.empty()) {
        // Groups leave in the order in which they were completed, one for each landing.
        DisappearLv3(waitForRemoveLv3.front());
        RefreshListLv3();
        waitForRemoveLv3.erase(waitForRemoveLv3.begin());
    }
    if (waitForRemoveLv3.empty() && gameData->GetCardCount() == 0) ReportGameOver(true, false);
}

void GameTable::DisappearLv3(const Cards& stack) {
    CardUI* plate = *std::ranges::find(stack, kPlate, FaceOf);
    const CardType dish = DishOf(FaceOf(stack.front())).value_or(CARD30);
    // Taken before the loop below erases the plate from the list, after which its place could no
    // longer be found.
    const auto platePlace = std::ranges::find(showListCardsLv3, plate) - showListCardsLv3.begin();
    const Vec2 meetingPoint = GetSelectedPositionLv3(static_cast<int>(platePlace));

    for (CardUI* card : stack) {
        std::erase(showListCardsLv3, card);
        if (card == plate) continue;
        card->FlyTo(selectedListLv3, meetingPoint, kFuseSeconds).OnComplete([this, card] {
            ShrinkAway(*card, kIngredientShrinkSeconds);
        });
    }
    // The lambda holds copies because `SelectLv3` erases the stack long before the timer fires.
    // The face must change first: `ClickedCard` chooses between belt and bar by the card's type.
    Timer::After(thisLevel, kFuseSeconds, [this, plate, dish] {
        plate->cardData->ChangeType(dish);
        ClickedCard(*plate);
    });
}

void GameTable::RefreshListLv3() {
    for (int i = 0; i < std::ssize(showListCardsLv3); ++i)
        showListCardsLv3[i]->SlideTo(GetSelectedPositionLv3(i), kFlightSeconds);
}

}  // namespace tuppo
