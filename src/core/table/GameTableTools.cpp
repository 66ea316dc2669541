/*
 * Carries out the tools and revives: undo, shuffle, and rows that take cards from the bar. Each
 * changes the level's data first and then sends the views after it through `RemoveCardBack`, which
 * reads a card's layer and place from that data. The shuffle gathers the views on
 * `refreshContent`, and the `Whirl` task swings that node round before it sends them home.
 * `MakeRow` serves the push tool, the revive and the match row, and needs a bar with loose cards
 * and no pending triple.
 */
#include <algorithm>
#include <glm/trigonometric.hpp>

#include "core/board/RandomIndexUtil.h"
#include "core/table/GameTable.h"

namespace tuppo {
namespace {

constexpr int kRowCards = 3;
/// Grid units between the lowest cards and a row.
constexpr int kRowGap = 2;

constexpr int kHuddleRadius = 40;
constexpr float kWhirlRadius = 100;
constexpr float kWhirlDegrees = 1080;
constexpr float kWhirlSeconds = 1.2F;

}  // namespace

bool GameTable::CheckUnDo() const {
    // A card that has gone into a triple has left `selectedCards` and can no longer be taken back.
    // Belt taps leave `operatedCard` as it was.
    return operatedCard && std::ranges::count(selectedCards, operatedCard) > 0;
}

bool GameTable::UnDo() {
    if (!TakesInput() || !CheckUnDo()) return false;
    CardUI& cardUI = *std::exchange(operatedCard, nullptr);
    // Must come before `RemoveCardBack`, which looks up the card's parent layer and position.
    gameData->PutCardBack(*cardUI.cardData);
    TakeOutOfBar(cardUI);
    RemoveCardBack(cardUI);
    RefreshList();
    return true;
}

void GameTable::RemoveCardBack(CardUI& cardUI) {
    cardUIdic[cardUI.cardData] = &cardUI;
    Node& view = cardUI.GetNode();
    Node& layer = *layerComponents.at(cardUI.cardData->parent->level);
    // Shuffled cards come from `refreshContent` and can join their layer at once.
    if (view.Parent() != &selectedList) {
        cardUI.FlyTo(layer, cardUI.GetCardPosition(), kFlightSeconds).OnComplete([&cardUI] {
            cardUI.Settle();
        });
        return;
    }
    // The layers are drawn behind the bar, so a card that leaves the bar joins its layer only on landing.
    const Vec2 way = layer.WorldTransform().Apply(cardUI.GetCardPosition()) - view.WorldPosition();
    view.SetAsLastSibling();
    cardUI.MoveTo(view.Position() + way, kFlightSeconds).OnComplete([&cardUI, &layer] {
        cardUI.GetNode().SetParent(layer);
        cardUI.GetNode().SetPosition(cardUI.GetCardPosition());
        cardUI.Settle();
    });
}

bool GameTable::Refresh() {
    if (!TakesInput()) return false;
    waitForRefresh = BoardCards();
    const int mapLayers = gameData->buildInfo_New.level;
    // Rows made from the bar lie at or above `mapLayers`, so this keeps them out of the shuffle.
    std::erase_if(waitForRefresh,
                  [&](const CardUI* card) { return card->cardData->parent->level >= mapLayers; });

    std::vector<CardType> faces;
    for (const CardUI* card : waitForRefresh) faces.push_back(card->cardData->type);
    RandomIndexUtil<CardType> draw(faces);
    for (CardUI* card : waitForRefresh) {
        // Faces change at the tap, before the cards move. The draw is filled with one face for
        // each card taking part.
        card->cardData->ChangeType(draw.GetNextItem());
        card->Lift();
        card->SetCardActive(false);
        const Vec2 spot{cardPosRandom.Next(-kHuddleRadius, kHuddleRadius),
                        cardPosRandom.Next(-kHuddleRadius, kHuddleRadius)};
        card->FlyTo(refreshContent, spot, kFlightSeconds);
    }
    operatedCard = nullptr;
    // Ends a whirl that is still running; its cards are on the board and so are in the new
    // `waitForRefresh` too.
    thisShuffle.Renew();
    Tasks::Start(thisShuffle, Whirl());
    return true;
}

Task GameTable::Whirl() {
    // Lasts as long as the cards' flight into the huddle, and brings the node back to the origin
    // if an earlier whirl was cut short.
    co_await Tween::Move(refreshContent, {}, kFlightSeconds).During(thisShuffle).Finished();
    const Tween circle =
        Tween::Value(refreshContent, 0, glm::radians(kWhirlDegrees), kWhirlSeconds, [this](float angle) {
            // A circle around (0, 100) that begins at the origin: (-100, 100) after 90 degrees,
            // (0, 200) after 180. The 1080 degrees are three full turns, so it ends where it
            // began.
            refreshContent.SetPosition(kWhirlRadius * Vec2(-std::sin(angle), 1 - std::cos(angle)));
        });
    co_await circle.During(thisShuffle).Finished();
    for (CardUI* card : std::exchange(waitForRefresh, {})) RemoveCardBack(*card);
    refreshContent.SetPosition({});
}

bool GameTable::CheckPushNewLayer() const {
    return !addedLayer && !selectedCards.empty();
}

bool GameTable::PushNewLayer() {
    if (!TakesInput() || addedLayer || !CanMakeRow()) return false;
    addedLayer = &MakeRow();
    return true;
}

bool GameTable::Revive() {
    if (std::exchange(blindMeetWolf, false)) ClearBlindSpine();
    ResumeLostLevel();
    // False does not mean that the level stays lost: with an empty bar or a pending triple it goes
    // on without a row.
    if (state != State::Playing || !CanMakeRow()) return false;
    relifeLayer.push_back(&MakeRow());
    return true;
}

void GameTable::PvpPushNewLayer() {
    if (state == State::Over) return;
    // Until the row is made the level stays lost, so that no further card can join the full bar.
    matchRowWanted = !waitForRemove.empty();
    // `Select` calls again after each landing while the flag is set, and the row is made once no
    // triple is pending.
    if (matchRowWanted) return;
    ResumeLostLevel();
    if (CanMakeRow()) MakeRow();
}

void GameTable::ResumeLostLevel() {
    if (state == State::Lost) state = State::Playing;
}

LayerData& GameTable::MakeRow() {
    operatedCard = nullptr;
    LayerData& row = gameData->AddLayer(GameData::LAYER_TYPE_NONE);
    row.layerWidth = kRowCards * gameData->cardWidth;
    row.layerHeight = gameData->cardHeight;
    // For a table 15 wide and cards 2 wide, the row is 6 wide and 9 units are spare: `realLayerX`
    // is 4, and the shift passed to `RowPosition` is 1 + 1 = 2.
    const int spare = gameData->tableWidth - row.layerWidth;
    row.realLayerX = spare / 2;
    row.realLayerY = gameData->tableHeight + gameData->cardHeight + kRowGap;
    row.layerX = row.realLayerX + gameData->tableX;
    row.layerY = row.realLayerY + gameData->tableY;
    // The layer's node has to exist before the loop, as `RemoveCardBack` looks it up by level.
    AddLayerComponent(layout.RowPosition(row, gameData->cardWidth / 2 + spare % 2));

    for (int i = 0; i < kRowCards && !selectedCards.empty(); ++i) {
        // With no triple pending, the cards shown are exactly the loose ones, so the front card
        // may be taken. Fewer than three loose cards make a shorter row.
        CardUI& cardUI = *showListCards.front();
        TakeOutOfBar(cardUI);
        row.AddCard(*cardUI.cardData, i * gameData->cardWidth, 0);
        RemoveCardBack(cardUI);
    }
    RefreshList();
    return row;
}

}  // namespace tuppo
