#include "core/table/TableLayout.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace tuppo {
namespace {

// Gaps between grid steps and between places.
constexpr float LINE_SPACE = 0;
constexpr float COL_SPACE = 0;

// The bar and the belt: side border, height beyond one card, and the cards' distance from the top edge.
constexpr float LIST_BORDER = 16;
constexpr float LIST_HEIGHER_CARD = 81;
constexpr float LIST_CARD_DELTA_Y = 18;
constexpr float LIST_BORDER_LV3 = 16;
constexpr float LIST_HEIGHER_CARD_LV3 = 51;
constexpr float LIST_CARD_DELTA_Y_LV3 = 12;

/// Grid units around the row that a push or a revive adds below the board.
constexpr int kRowMargins = 3;

}  // namespace

void TableLayout::Fit(const GameData& game) {
    SetScale(1, game);
    // One card height completes the lowest cards and the other is kept for the row.
    const int neededUnits = game.tableHeight + 2 * game.cardHeight + kRowMargins;
    Log::Debug("RealScreenSize:({}, {})   TableSize:({}, {})  CardSize:({}, {})  NeedHeight:{}", screenSize.x,
               screenSize.y, game.tableWidth, game.tableHeight, game.cardWidth, game.cardHeight, neededUnits);

    const float available = screenSize.y - BOARD_BORDER_UP - BOARD_BORDER_DOWN;
    float required = perPixcelHeight * neededUnits;
    Log::Debug("screenHeight:{} -- requireHeight:{}", available, required);
    if (available < required) {
        // The bar shrinks too, which gives the board a little more room.
        SetScale((available + LIST_HEIGHER_CARD) / (required + LIST_HEIGHER_CARD), game);
        required = perPixcelHeight * neededUnits;
        Log::Debug(" Fixed -- ({}, {}) -- {} -- {} -- screenHeight:{} -- require:{}", screenSize.x,
                   screenSize.y, cardScale, startY, available + (1 - cardScale) * LIST_HEIGHER_CARD,
                   required);
    }
    startY = (available - required) * 0.5F + BOARD_BORDER_UP + perPixcelHeight * game.cardHeight * 0.5F;
    Log::Debug("{} -- {}", startX, startY);
}

void TableLayout::SetScale(float scale, const GameData& game) {
    cardScale = scale;
    CARD_WIDTH = SOURCE_CARD_WIDTH * scale;
    CARD_HEIGHT = SOURCE_CARD_HEIGHT * scale;
    perPixcelWidth = CARD_WIDTH / game.cardWidth;
    perPixcelHeight = CARD_HEIGHT / game.cardHeight;
    const float width = perPixcelWidth * (game.tableWidth + 1) + LINE_SPACE * (game.tableWidth - 1);
    startX = (screenSize.x - width) * 0.5F;
}

Vec2 TableLayout::CardPosition(const CardData& card) const {
    return {(perPixcelWidth + LINE_SPACE) * card.x, -(perPixcelHeight + COL_SPACE) * card.y};
}

Vec2 TableLayout::LayerPosition(const LayerData& layer) const {
    return {startX + (perPixcelWidth + LINE_SPACE) * layer.realLayerX,
            -(startY + (perPixcelHeight + LINE_SPACE) * layer.realLayerY)};
}

Vec2 TableLayout::LayerSize(const LayerData& layer) const {
    return {perPixcelWidth * layer.layerWidth, perPixcelHeight * layer.layerHeight};
}

Vec2 TableLayout::RowPosition(const LayerData& row, int gridShift) const {
    return {startX + perPixcelWidth * (row.realLayerX + gridShift),
            -(startY + perPixcelHeight * row.realLayerY)};
}

Vec2 TableLayout::BarSize() const {
    return StripSize(SELECT_COUNT, LIST_BORDER, LIST_HEIGHER_CARD);
}

// Quick taps can show more cards than there are places, because a triple or a group keeps its three until
// it vanishes. Those beyond the end wait on the last place.
Vec2 TableLayout::BarPlace(int index) const {
    return StripPlace(std::min(index, SELECT_COUNT - 1), LIST_BORDER, LIST_CARD_DELTA_Y);
}

Vec2 TableLayout::BeltSize() const {
    return StripSize(SELECT_COUNT_LV3, LIST_BORDER_LV3, LIST_HEIGHER_CARD_LV3);
}

Vec2 TableLayout::BeltPlace(int index) const {
    return StripPlace(std::min(index, SELECT_COUNT_LV3 - 1), LIST_BORDER_LV3, LIST_CARD_DELTA_Y_LV3);
}

Vec2 TableLayout::StripSize(int places, float border, float extraHeight) const {
    return {(CARD_WIDTH + LINE_SPACE) * places + cardScale * 2 * border,
            CARD_HEIGHT + cardScale * extraHeight};
}

Vec2 TableLayout::StripPlace(int index, float border, float topOffset) const {
    return {(index + 0.5F) * CARD_WIDTH + cardScale * border + index * LINE_SPACE,
            -(CARD_HEIGHT * 0.5F + cardScale * topOffset)};
}

}  // namespace tuppo
