#pragma once

#include "core/board/GameData.h"
#include "engine/scene/Geometry.h"

namespace tuppo {

/// Turns the grid units of a level into canvas units: it centres the board between two borders and, when
/// it is too tall, shrinks cards, bar and belt by one factor.
///
/// Every position is a card's centre or a layer's corner, measured from the top left corner of its parent.
class TableLayout {
public:
    /// The places drawn in the bar and on the belt, usable or not.
    static constexpr int SELECT_COUNT = 8;
    static constexpr int SELECT_COUNT_LV3 = 5;
    static constexpr float SOURCE_CARD_WIDTH = 92;
    static constexpr float SOURCE_CARD_HEIGHT = 100;

    explicit TableLayout(Vec2 screenSize) : screenSize(screenSize) {}

    /// Fits a level between the borders.
    void Fit(const GameData& game);

    Vec2 CardSize() const { return {CARD_WIDTH, CARD_HEIGHT}; }
    /// Inside its layer.
    Vec2 CardPosition(const CardData& card) const;
    Vec2 LayerPosition(const LayerData& layer) const;
    Vec2 LayerSize(const LayerData& layer) const;
    /// The corner of a row of three cards, moved right by `gridShift` units to centre it under the board.
    Vec2 RowPosition(const LayerData& row, int gridShift) const;

    Vec2 BarSize() const;
    Vec2 BarPlace(int index) const;
    Vec2 BeltSize() const;
    Vec2 BeltPlace(int index) const;

    const Vec2 screenSize;
    /// The space kept free above and below the board.
    float BOARD_BORDER_UP = 200;
    float BOARD_BORDER_DOWN = 420;
    float cardScale = 1;

private:
    void SetScale(float scale, const GameData& game);
    Vec2 StripSize(int places, float border, float extraHeight) const;
    Vec2 StripPlace(int index, float border, float topOffset) const;

    float CARD_WIDTH = SOURCE_CARD_WIDTH;
    float CARD_HEIGHT = SOURCE_CARD_HEIGHT;
    /// Canvas units per grid unit.
    float perPixcelWidth = 0;
    float perPixcelHeight = 0;
    /// The centre of a card at the table's origin, from the screen's top left corner.
    float startX = 0;
    float startY = 0;
};

}  // namespace tuppo
