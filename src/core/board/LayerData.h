#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/board/CardData.h"

namespace tuppo {

/// One layer of the board. It files its cards by position and by card-sized box, so that adding or
/// removing one updates the covering below without a search of the board.
class LayerData {
public:
    enum class DealType { Cover, Uncover };

    LayerData(int level, int layerType) : level(level), layerType(layerType) {}
    LayerData(const LayerData&) = delete;
    LayerData& operator=(const LayerData&) = delete;

    /// Files a card at a position inside the layer and covers what lies below it. The card's own count is
    /// not touched. Throws when the position is taken.
    void AddCard(CardData& card, int x, int y);
    /// Takes a card out and uncovers what lies below it. Null, and no change, when none is there.
    CardData* RemoveCard(int x, int y);
    CardData* RemoveCard(const CardData& card) { return RemoveCard(card.x, card.y); }
    bool HaveCard(int x, int y) const;

    int CardCount() const { return static_cast<int>(cardsDic.size()); }
    /// In the order in which they were added.
    std::vector<CardData*> Cards() const;
    std::vector<CardData*>& GetBoxCardList(int boxX, int boxY);
    /// What this layer's cards add to the count of a card that lies below them.
    int CoverCountOn(const CardData& lowerCard) const;

    /// Applies or releases the covering of a card, whose box is given, on every lower layer.
    void DealChild_New(const CardData& sourceCard, int boxX, int boxY, DealType dealType);
    /// The same for one box of one layer.
    static void Deal_New(LayerData& targetLayer, const CardData& sourceCard, int boxX, int boxY,
                         DealType dealType);

    /// The index among the board's layers, 0 at the bottom.
    const int level;
    const int layerType;
    /// The origin on the map, and the same relative to the table's origin.
    int layerX = 0;
    int layerY = 0;
    int realLayerX = 0;
    int realLayerY = 0;
    /// From the first to the last card position, without the size of a card.
    int layerWidth = 0;
    int layerHeight = 0;
    LayerData* downLayer = nullptr;

private:
    struct FiledCard {
        CardData* card;
        int order;
    };

    std::unordered_map<std::int64_t, FiledCard> cardsDic;
    std::unordered_map<std::int64_t, std::vector<CardData*>> cardsDic_Box;
    int cardsAdded = 0;
};

}  // namespace tuppo
