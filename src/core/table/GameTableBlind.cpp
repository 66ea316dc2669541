/*
 * Opens blind boxes and carries out what they hold. A tap sets `blindSpinePlaying`, which shuts
 * out taps and tools; `PlayBlindEffect` shows the effect, and `FinishReveal` applies the result,
 * uncovers the card and opens the input again. Poo and broom also act as the effect begins: the
 * poo flies in from the card, and the broom starts sweeping triples, counted in `cardsBeingSwept`,
 * for which `FinishReveal` waits. Effects and swept cards share `refreshContent` as their parent.
 */
#include <algorithm>
#include <numbers>

#include "core/board/RandomListUtil.h"
#include "core/table/BlindCardSpine.h"
#include "core/table/GameTable.h"

namespace tuppo {
namespace {

constexpr int kSoiledCards = 3;
constexpr float kSmallPooScale = 0.2F;
constexpr float kPooEntrySpin = 720;
constexpr float kPooThrowSeconds = 0.5F;
constexpr float kCardSplashScale = 0.5F;
constexpr float kCardSplashSeconds = 1;

// Counts triples, so at most 12 cards are swept.
constexpr int kSweptTriples = 4;
constexpr float kSweepLeadInSeconds = 0.5F;
constexpr float kSweepSpiralSeconds = 1.5F;
constexpr float kSweepShrinkSeconds = 0.1F;

/// Three turns and a bit, winding into the broom's vortex from the quarter in which `from` lies.
std::vector<Vec2> SpiralFrom(Vec2 from, Random& random) {
    constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
    constexpr float kTurns = 3;
    constexpr float kStep = 0.1F;
    constexpr float kVortexY = 144;
    constexpr float kRadiusPerRadian = kVortexY / 13;

    const int quarter = from.x >= 0 ? (from.y >= 0 ? 0 : 3) : (from.y <= 0 ? 2 : 1);
    std::vector<Vec2> points;
    // The angle falls, so the points run from the outside in. From quarter 0 it starts at 12
    // quarter turns or a little more, about 18.8 radians, with a radius near 220, and ends close
    // to angle 0 about 11 units from the vortex.
    for (float angle = kQuarterTurn * (quarter + random.Range(0, 1) + 4 * kTurns); angle >= 0; angle -= kStep)
        points.push_back(Vec2(0, kVortexY) +
                         (angle + 1) * kRadiusPerRadian * Vec2(std::cos(angle), std::sin(angle)));
    return points;
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

}  // namespace

void GameTable::OnBlindCardClick(CardUI& cardUI) {
    blindSpinePlaying = true;
    cardUI.OnClickBlindCard([this, &cardUI] { PlayBlindEffect(cardUI); });
}

void GameTable::PlayBlindEffect(CardUI& cardUI) {
    const BlindCardType kind = cardUI.cardData->blindType;
    const auto onBegin = [this, &cardUI, kind] {
        if (kind == BlindCardType::Poo) BeforePlayPooSpine(cardUI);
        if (kind == BlindCardType::Broom) RandomClearCards(kSweptTriples);
    };
    const auto onComplete = [this, &cardUI](bool played) {
        Tasks::Start(thisLevel, FinishReveal(&cardUI, played));
    };
    // Stored before `SetData`, because `onBegin` leads to `BeforePlayPooSpine`, which uses
    // `revealEffect`.
    revealEffect = AddEffect();
    revealEffect->SetData(kind, onBegin, thisLevel.Bind(onComplete));
}

Task GameTable::FinishReveal(CardUI* cardUI, bool played) {
    // Swept cards stay on the board until they reach the vortex, and no tool may meet them there.
    while (cardsBeingSwept > 0) co_await NextFrame();

    // An effect that was not played has no result, but the steps below still uncover the card and
    // give the input back.
    const BlindCardType kind = played ? cardUI->cardData->blindType : BlindCardType::Illegal;
    if (kind == BlindCardType::Wolf) blindMeetWolf = true;
    if (kind == BlindCardType::Poo) RandomPooCards(kSoiledCards);
    if (kind == BlindCardType::Paper) RemovePooCards();
    if (kind == BlindCardType::Heart) GetReviveCount();

    // Cleared only after the poo is dealt out: `RandomPooCards` passes over blind cards, and so
    // spares the one just opened.
    cardUI->cardData->isBlind = false;
    cardUI->HideBlindCard();
    // Comes before the reports, since their callback may start the next level at once.
    blindSpinePlaying = false;
    if (kind == BlindCardType::Wolf) ReportGameOver(false, false);
    if (kind == BlindCardType::Leaf) ReportGameOver(true, false);
}

void GameTable::BeforePlayPooSpine(const CardUI& cardUI) {
    Node& poo = revealEffect->GetNode();
    // The resting place has to be read before the node is moved onto the card, as the tween brings
    // it back there.
    const Vec2 home = poo.Position();
    poo.SetScale(kSmallPooScale);
    poo.SetPosition(PlaceOnEffectLayer(cardUI));
    Tween::Scale(poo, 1, BlindCardSpine::kPooEntrySeconds);
    Tween::Move(poo, home, BlindCardSpine::kPooEntrySeconds);
    Tween::Rotate(poo, kPooEntrySpin, BlindCardSpine::kPooEntrySeconds);

    AddEffect().SetSpeedlineData();
    Timer::After(poo, BlindCardSpine::kPooEntrySeconds, [this] {
        AddEffect().SetSplashData();
        AddEffect().SetFlyData();
    });
}

void GameTable::RandomPooCards(int cardCount) {
    Cards free, covered;
    for (CardUI* card : BoardCards()) {
        if (!card->cardData->isBlind) (card->cardData->selectable ? free : covered).push_back(card);
    }
    // Free cards are soiled first and covered ones make up the number: with two free cards, one
    // covered card is added to reach three.
    Cards chosen = RandomListUtil::TakeRandomCount(free, cardCount);
    Append(chosen, RandomListUtil::TakeRandomCount(covered, cardCount - static_cast<int>(chosen.size())));
    for (CardUI* card : chosen) {
        card->cardData->isPoo = true;
        card->SetBtnStatus();
    }
    ThrowPoo(chosen);
}

void GameTable::ThrowPoo(const Cards& targets) {
    if (targets.empty() || !revealEffect) return ClearBlindSpine();
    std::vector<Vec2> places;
    Tween flight;
    for (const CardUI* target : targets) {
        // The poo already on show flies to the first target, and each further target gets a new
        // one.
        BlindCardSpine& poo = places.empty() ? *revealEffect : AddEffect();
        if (!places.empty()) poo.SetStaticData(BlindCardType::Poo);
        places.push_back(PlaceOnEffectLayer(*target));
        Tween::Scale(poo.GetNode(), kSmallPooScale, kPooThrowSeconds);
        flight = Tween::Move(poo.GetNode(), places.back(), kPooThrowSeconds);
    }
    // `flight` is the last throw. All of them start together and last equally long, so its end
    // stands for them all.
    flight.OnComplete([this, places] {
        // Must run before the splashes are added, or it would hide them too.
        ClearBlindSpine();
        for (Vec2 place : places) {
            BlindCardSpine& splash = AddEffect();
            splash.SetSplashCardData();
            splash.GetNode().SetScale(kCardSplashScale);
            splash.GetNode().SetPosition(place);
            // Each goes by itself: by then the player may have opened the next box, whose effect must stay.
            Timer::After(splash, kCardSplashSeconds, [&splash] { splash.HideAni(); });
        }
    });
}

void GameTable::RemovePooCards() {
    for (CardUI* card : BoardCards()) {
        if (std::exchange(card->cardData->isPoo, false)) card->SetBtnStatus();
    }
}

// Counts nothing: it sets the status of the revive item to `Activity`, whatever it was before.
void GameTable::GetReviveCount() {
    (*gameData->items)[GameItemType::Revive] = GameItemStatus::Activity;
}

std::vector<CardData*> GameTable::GetRandomCards(int cardCount) const {
    // `cardCount` is a number of triples. Ten cards allow min(10 / 3, 4) = 3 faces, and the first
    // faces met from the bottom layer up are taken.
    const int faceCount = std::min(gameData->GetCardCount() / kTriple, cardCount);
    std::vector<CardType> faces;
    std::map<CardType, std::vector<CardData*>> free, covered;
    for (const CardUI* view : BoardCards()) {
        CardData* card = view->cardData;
        // Three of one ingredient would leave their partners and plates with nothing to make.
        if (card->isBlind || IsRecipeCard(card->type)) continue;
        if (std::ssize(faces) < faceCount && std::ranges::count(faces, card->type) == 0)
            faces.push_back(card->type);
        (card->selectable ? free : covered)[card->type].push_back(card);
    }

    std::vector<CardData*> swept;
    for (CardType face : faces) {
        std::vector<CardData*> triple;
        // At most one free card goes into a triple and covered cards supply the rest; a face that
        // cannot fill it is left out. Sweeping whole triples leaves the number of cards of a face
        // with the same remainder by three, so the others can still be matched.
        if (!free[face].empty()) triple.push_back(free[face].front());
        Append(triple,
               RandomListUtil::TakeRandomCount(covered[face], kTriple - static_cast<int>(triple.size())));
        if (triple.size() == kTriple) Append(swept, triple);
    }
    return swept;
}

void GameTable::RandomClearCards(int cardCount) {
    for (const CardData* card : GetRandomCards(cardCount)) Sweep(*cardUIdic.at(card));
}

void GameTable::Sweep(CardUI& cardUI) {
    // Raised at once, not when the card arrives, so that `FinishReveal` already finds it when the
    // effect ends.
    ++cardsBeingSwept;
    cardUI.Lift();
    cardUI.SetCardActive(true);
    Node& view = cardUI.GetNode();
    view.SetParentKeepingPlace(refreshContent);
    // Read after the change of parent, so that it is in the effect layer's coordinates, like the
    // spiral.
    const Vec2 home = view.Position();
    const std::vector<Vec2> spiral = SpiralFrom(home, cardPosRandom);

    view.SetPosition(spiral.front());
    cardUI.MoveTo(home, kSweepLeadInSeconds).OnComplete([this, &cardUI, spiral] {
        cardUI.MoveAlong(spiral, kSweepSpiralSeconds).OnComplete([this, &cardUI] {
            // `FinishReveal` looks at the count once a frame, so `TakeOffBoard` has run by the
            // time it goes on.
            --cardsBeingSwept;
            TakeOffBoard(cardUI);
            ShrinkAway(cardUI, kSweepShrinkSeconds);
            AddPoints(1);
        });
    });
}

BlindCardSpine& GameTable::AddEffect() {
    return BlindCardSpine::CreateUnder(refreshContent);
}

Vec2 GameTable::PlaceOnEffectLayer(const CardUI& cardUI) const {
    // A plain difference of world positions, which fits a layer that is neither scaled nor turned.
    return cardUI.GetNode().WorldPosition() - refreshContent.WorldPosition();
}

void GameTable::ClearBlindSpine() {
    for (Node* child : refreshContent.Children()) {
        // The layer may also hold cards that are being swept or shuffled, so children without an
        // effect are passed over.
        if (auto* effect = child->TryGet<BlindCardSpine>()) effect->HideAni();
    }
}

}  // namespace tuppo
