#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/board/GameBuildInfo_New.h"
#include "core/board/LayerData.h"
#include "engine/base/Lifetime.h"

namespace tuppo {

using GameItems = std::map<GameItemType, GameItemStatus>;

/// Where the wolf, heart, broom, poo, paper and leaf hide, in that order: 0 nowhere, n > 0 in the n-th
/// layer from the top, -1 in a band of two layers that lies deeper for each kind before it.
using BlindBoxLayers = std::array<int, 6>;

/// The index of the crazy-third level in a daily map.
constexpr int kCrazyThirdLevel = 2;

/// The running level: its layers and cards, the states of its tools and its play clock. Main thread.
class GameData : public Owner {
public:
    static constexpr int LAYER_TYPE_NONE = 0;
    static constexpr int LAYER_TYPE_UP = 1;
    static constexpr int LAYER_TYPE_DOWN = 2;
    static constexpr int LAYER_TYPE_LEFT = 4;
    static constexpr int LAYER_TYPE_RIGHT = 8;

    /// The level made last; empty before the first.
    static Handle<GameData> usingGame;

    /// Given tool states are shared with the caller, which carries them from level to level. Without
    /// them the level starts with no tool.
    explicit GameData(int level, std::shared_ptr<GameItems> items = nullptr);

    /// Deals the level; throws for a broken map. Blind boxes are hidden where `blindBoxes` says, except
    /// on the first daily level.
    void RandomCreateGame(GameBuildInfo_New buildInfo, std::optional<BlindBoxLayers> blindBoxes = {});
    /// Puts an empty layer on top.
    LayerData& AddLayer(int layerType);
    void AddCardToLayer(CardData& card, int layerLevel, int x, int y);
    /// Returns a card to the place it was taken from, covered by whatever lies above that place now.
    void PutCardBack(CardData& card);
    int GetCardCount() const;

    /// Stopping a stopped clock, or continuing a running one, changes nothing.
    void TimeStop();
    void TimeContinue();
    /// Whole seconds played.
    std::int64_t GetDeltaTime() const;

    GameItemStatus ItemStatus(GameItemType type) const;
    void AddItem(GameItemType type);
    /// Hands over a free item, which leaves the ordinary offer open for later.
    void AddActivityItem(GameItemType type);
    /// False, and no change, unless the item is granted and unused.
    bool UseItem(GameItemType type);

    /// The level index: 0, 1 or 2.
    const int level;
    /// Names this level in analytics events.
    const std::string uuid;
    const std::shared_ptr<GameItems> items;
    std::function<void(GameItemType)> onItemGet;
    std::function<void(GameItemType)> onItemUsed;

    /// The smallest card position, and the distance from it to the largest, in grid units.
    int tableX = 0;
    int tableY = 0;
    int tableWidth = 80;
    int tableHeight = 100;
    int cardWidth = kCardGridSize;
    int cardHeight = kCardGridSize;
    /// Bottom first.
    std::deque<LayerData> layerList;
    GameBuildInfo_New buildInfo_New;

private:
    CardData& MakeCard(CardType type);
    std::vector<CardData*> MakePool();
    void MeasureLayers();
    void MarkBlindCards(const BlindBoxLayers& settings);
    void MarkBlindCard(BlindCardType kind, int firstLayer, int lastLayer);
    void GrantItem(GameItemType type, GameItemStatus status);

    static int _nextCardId;

    /// Every card of the level, also while it is in no layer.
    std::deque<CardData> cards;
    std::int64_t startTimeStamp;
    std::int64_t timeCache = 0;
    bool timeStoped = false;
};

}  // namespace tuppo
