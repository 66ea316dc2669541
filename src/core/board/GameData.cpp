/*
 * Holds the state of a running level between moves: layers, returned cards, tool states and the
 * play clock. Tools go from NotUse to Used through UseItem, and callbacks tell the screen about
 * grants and uses. The clock adds finished stretches to timeCache and measures the current one
 * from startTimeStamp.
 */
#include "core/board/GameData.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace tuppo {
namespace {

std::int64_t NowSeconds() {
    return Clock::NowMillis() / 1000;
}

std::shared_ptr<GameItems> NoItems() {
    auto items = std::make_shared<GameItems>();
    for (int type = 0; type <= static_cast<int>(GameItemType::CardIncrementLv3); ++type)
        (*items)[static_cast<GameItemType>(type)] = GameItemStatus::DontHave;
    return items;
}

}  // namespace

Handle<GameData> GameData::usingGame;

GameData::GameData(int level, std::shared_ptr<GameItems> items)
    : level(level),
      uuid(Random().Uuid()),
      items(items ? std::move(items) : NoItems()),
      startTimeStamp(NowSeconds()) {
    // The newest level replaces the one before as the level in use, already before it is dealt.
    usingGame = this;
}

LayerData& GameData::AddLayer(int layerType) {
    LayerData* top = layerList.empty() ? nullptr : &layerList.back();
    LayerData& layer = layerList.emplace_back(static_cast<int>(layerList.size()), layerType);
    // Both pointers stay valid as layers are added, because a deque does not move its elements
    // when it grows at the end.
    layer.downLayer = top;
    return layer;
}

void GameData::AddCardToLayer(CardData& card, int layerLevel, int x, int y) {
    layerList.at(layerLevel).AddCard(card, x, y);
}

void GameData::PutCardBack(CardData& card) {
    // Needs a card that has been in a layer, since parent, x and y still describe its old place.
    card.parent->AddCard(card, card.x, card.y);
    // A plate may wait on the belt while an undo covers its place, and then come back as a dish.
    card.upCount = 0;
    for (const LayerData& layer : layerList) {
        if (layer.level > card.parent->level) card.upCount += layer.CoverCountOn(card);
    }
    card.SetSelected(card.upCount == 0);
}

int GameData::GetCardCount() const {
    int count = 0;
    for (const LayerData& layer : layerList) count += layer.CardCount();
    return count;
}

void GameData::TimeStop() {
    if (timeStoped) return;
    const std::int64_t now = NowSeconds();
    timeCache += now - startTimeStamp;
    startTimeStamp = now;
    timeStoped = true;
    Log::Debug("Time Stop -- passed:{}", timeCache);
}

void GameData::TimeContinue() {
    if (!timeStoped) return;
    startTimeStamp = NowSeconds();
    Log::Debug("Time Continue!! -- passed:{}", timeCache);
    timeStoped = false;
}

// Started at 100, stopped at 130 and continued at 200, the clock shows 210 + 30 - 200 = 40 at 210.
std::int64_t GameData::GetDeltaTime() const {
    return timeStoped ? timeCache : NowSeconds() + timeCache - startTimeStamp;
}

GameItemStatus GameData::ItemStatus(GameItemType type) const {
    const auto item = items->find(type);
    return item == items->end() ? GameItemStatus::DontHave : item->second;
}

void GameData::AddItem(GameItemType type) {
    GrantItem(type, GameItemStatus::NotUse);
}

// The item is delivered through onItemGet alone. Its status stays DontHave, so UseItem refuses it.
void GameData::AddActivityItem(GameItemType type) {
    GrantItem(type, GameItemStatus::DontHave);
}

void GameData::GrantItem(GameItemType type, GameItemStatus status) {
    (*items)[type] = status;
    if (onItemGet) onItemGet(type);
}

bool GameData::UseItem(GameItemType type) {
    if (ItemStatus(type) != GameItemStatus::NotUse) return false;
    (*items)[type] = GameItemStatus::Used;
    if (onItemUsed) onItemUsed(type);
    return true;
}

}  // namespace tuppo
