#pragma once

#include "core/table/GameTable.h"
#include "support/engine/EngineTest.h"
#include "support/game/Levels.h"

namespace tuppo {

/// A table on an empty lawn, without the game screen. Faces are given by number, 1 for `CARD1`.
class TableTest : public EngineTest {
protected:
    using Layer = std::vector<CardBuildData>;
    using Numbers = std::vector<int>;

    TableTest();

    /// Cards side by side, six to a line.
    static Layer Spread(const Numbers& faces);
    /// Builds a level, for marking its cards before Show.
    void Deal(GameBuildInfo_New info, int level = 1, std::optional<BlindBoxLayers> boxes = {});
    void Show(Mode mode = Mode::DEFAULT, bool banner = false);
    void Start(const std::vector<Layer>& layers, int level = 1, Mode mode = Mode::DEFAULT);

    /// Cards are numbered in the order of the map, from 0.
    Node& View(int card) const { return *dealtViews.at(card); }
    bool CanTap(int card) const { return Screen::CanPress(View(card)); }
    /// Through the hit test, two frames each.
    void TapCards(const Numbers& cards);

    static Numbers Faces(const GameTable::Cards& cards);
    Numbers Bar() const { return Faces(table.BarCards()); }
    Numbers Belt() const { return Faces(table.BeltCards()); }
    /// How many nodes on the screen show this picture, or one whose path begins so.
    static int CountShown(std::string_view sprite);

    Node& root;
    GameTable table;
    std::shared_ptr<GameData> game;
    std::vector<CardData*> dealt;
    /// "won", "lost" or "lost for good".
    std::vector<std::string> reports;
    int points = 0;

private:
    std::vector<Node*> dealtViews;
};

}  // namespace tuppo
