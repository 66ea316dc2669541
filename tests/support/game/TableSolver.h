#pragma once

#include <vector>

#include "core/board/CardData.h"

namespace tuppo {

/// What the solver needs to know of a table at rest.
struct TablePosition {
    std::vector<CardData*> board;
    std::vector<CardType> bar;
    std::vector<CardType> belt;
    int barPlaces = 7;
    int beltPlaces = 4;
};

/// The cards to take, in order, to clear the board or to reach a leaf, without any tool. The solver sees
/// every face. When it finds no way, the plan goes as far as it got without filling the bar or the belt.
///
/// A plan holds until a blind box changes the board; it avoids the wolf and the poo where it can.
std::vector<CardData*> PlanWin(const TablePosition& position);

}  // namespace tuppo
