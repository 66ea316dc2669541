/*
 * Takes a tap on a board card through to its end in the bar. The tap updates the lists at once and
 * starts the flight; a timer as long as the flight then runs `Select`, which removes a triple when
 * its last card has landed. Loose cards are in `selectedCards` and `selectedTypes`, complete
 * triples in `waitForRemove`, and `showListCards` orders both for display. A full bar is judged at
 * the tap, a win at a landing.
 */
#include <algorithm>
#include <ranges>

#include "core/table/GameTable.h"
#include "shell/GameHelper.h"

namespace tuppo {
namespace {

constexpr float kVanishSeconds = 0.2F;

}  // namespace

void GameTable::OnCardItemClicked(CardUI& cardUI) {
    if (!TakesInput()) {
        cardUI.AllowNextTap();
    } else if (cardUI.cardData->isPoo) {
        GameHelper::ShowToast(GameHelper::GetTranslation("Activity/blindbox_PooClick"));
    } else if (cardUI.cardData->isBlind) {
        OnBlindCardClick(cardUI);
    } else {
        TakeOffBoard(cardUI);
        ClickedCard(cardUI);
    }
}

void GameTable::ClickedCard(CardUI& cardUI) {
    if (IsRecipeCard(cardUI.cardData->type)) return ClickMenuCard(cardUI);

    operatedCard = &cardUI;
    selectedCards.push_back(&cardUI);
    Cards& alike = selectedTypes[cardUI.cardData->type];
    alike.push_back(&cardUI);
    // A complete triple stops filling the bar at the tap: six loose cards and one that completes a
    // triple leave four, so seven places are not full.
    if (alike.size() == kTriple) {
        for (CardUI* card : alike) std::erase(selectedCards, card);
        waitForRemove.push_back(std::exchange(alike, {}));
    }

    const int place = InsertBehindKin(showListCards, cardUI, [](CardType a, CardType b) { return a == b; });
    cardUI.FlyTo(selectedList, GetSelectedPosition(place), kFlightSeconds);
    RefreshList();
    // A later tap may redirect the flight, so the landing keeps its own time.
    Timer::After(thisLevel, kFlightSeconds, [this, &cardUI] { Select(cardUI); });

    if (!unlimitSelectCount && std::ssize(selectedCards) >= MAX_SELECT_COUNT) ReportGameOver(false, false);
}

int GameTable::InsertBehindKin(Cards& shown, CardUI& cardUI, bool (*isKin)(CardType, CardType)) {
    const auto lastKin = std::find_if(shown.rbegin(), shown.rend(), [&](const CardUI* other) {
        return isKin(other->cardData->type, cardUI.cardData->type);
    });
    // `base()` points one behind the element found. With A B A C and a new A, the last kin is at
    // 2, the card goes in at 3 and C moves to 4.
    const auto inserted = shown.insert(lastKin == shown.rend() ? shown.end() : lastKin.base(), &cardUI);
    return static_cast<int>(inserted - shown.begin());
}

void GameTable::Select(const CardUI& cardUI) {
    const auto triple =
        std::ranges::find_if(waitForRemove, [&](const Cards& stack) { return stack.back() == &cardUI; });
    // The card that completed a triple is its `back()`. The erase comes after `Disappear`, which
    // reads the stack by reference, and before the checks below, which need the list without it.
    if (triple != waitForRemove.end()) {
        Disappear(*triple);
        RefreshList();
        waitForRemove.erase(triple);
    }
    if (matchRowWanted) PvpPushNewLayer();
    if (waitForRemove.empty() && gameData->GetCardCount() == 0) ReportGameOver(true, false);
}

void GameTable::Disappear(const Cards& stack) {
    for (CardUI* card : std::views::reverse(stack)) {
        std::erase(showListCards, card);
        if (card == operatedCard) operatedCard = nullptr;
        ++pointsDue;
        ShrinkAway(*card, kVanishSeconds, thisLevel.Bind([this] {
            --pointsDue;
            AddPoints(1);
        }));
    }
}

void GameTable::RefreshList() {
    for (int i = 0; i < std::ssize(showListCards); ++i)
        showListCards[i]->SlideTo(GetSelectedPosition(i), kFlightSeconds);
}

void GameTable::TakeOutOfBar(CardUI& cardUI) {
    // `waitForRemove` is not touched, so the card must be in no pending triple.
    std::erase(selectedCards, &cardUI);
    std::erase(selectedTypes[cardUI.cardData->type], &cardUI);
    std::erase(showListCards, &cardUI);
}

}  // namespace tuppo
