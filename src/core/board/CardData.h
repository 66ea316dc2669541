#pragma once

#include <functional>

#include "core/board/GameEnums.h"

namespace tuppo {

class LayerData;

/// A card's width and height in grid units.
constexpr int kCardGridSize = 8;

/// One card of the running level: its face, its place and how much covers it.
class CardData {
public:
    CardData(int id, CardType type) : id(id), type(type) {}
    CardData(const CardData&) = delete;
    CardData& operator=(const CardData&) = delete;

    /// Takes a position inside `layer` and derives the map position, box and remainder from it.
    void SetXY(LayerData& layer, int localX, int localY);
    /// Whether the two cards overlap, whatever their layers.
    bool IsCardMasked(const CardData& other) const;
    void ChangeType(CardType newType);
    void AddUpcount();
    void RemoveUpCount();
    void SetSelected(bool value);
    void OnRemove() const;

    const int id;
    CardType type;
    bool selectable = true;
    bool isBlind = false;
    BlindCardType blindType = BlindCardType::Illegal;
    /// Soiled: the card refuses taps.
    bool isPoo = false;

    int x = 0;
    int y = 0;
    int globalX = 0;
    int globalY = 0;
    /// The card-sized box that holds the top left corner. A positive remainder reaches into the next box.
    int boxX = 0;
    int boxY = 0;
    int deltaX = 0;
    int deltaY = 0;
    /// Kept after the card is taken out, so that it can be put back.
    LayerData* parent = nullptr;
    /// One for each box shared with each overlapping card of a higher layer; only 0, free, has a meaning.
    int upCount = 0;

    std::function<void()> onRemoved;
    std::function<void()> onSelectableChanged;
    std::function<void()> onTypeChanged;
};

}  // namespace tuppo
