/*
 * Keeps a card's derived position and its cover count in step, and tells the view through optional
 * callbacks.
 */
#include "core/board/CardData.h"

#include <cstdlib>

#include "core/board/LayerData.h"

namespace tuppo {

// With layerX 12 and localX 5, globalX is 17, which gives box 2 and remainder 1.
void CardData::SetXY(LayerData& layer, int localX, int localY) {
    parent = &layer;
    x = localX;
    y = localY;
    globalX = x + layer.layerX;
    globalY = y + layer.layerY;
    boxX = globalX / kCardGridSize;
    boxY = globalY / kCardGridSize;
    deltaX = globalX % kCardGridSize;
    deltaY = globalY % kCardGridSize;
}

// Cards 7 units apart on both axes overlap; at 8 they merely touch.
bool CardData::IsCardMasked(const CardData& other) const {
    return std::abs(other.globalX - globalX) < kCardGridSize &&
           std::abs(other.globalY - globalY) < kCardGridSize;
}

void CardData::ChangeType(CardType newType) {
    type = newType;
    if (onTypeChanged) onTypeChanged();
}

void CardData::AddUpcount() {
    SetSelected(++upCount == 0);
}

// Frees the card when the last cover goes.
void CardData::RemoveUpCount() {
    SetSelected(--upCount <= 0);
}

void CardData::SetSelected(bool value) {
    selectable = value;
    if (onSelectableChanged) onSelectableChanged();
}

void CardData::OnRemove() const {
    if (onRemoved) onRemoved();
}

}  // namespace tuppo
