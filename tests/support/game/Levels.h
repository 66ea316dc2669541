#pragma once

#include <string>
#include <vector>

#include "core/board/GameData.h"

namespace tuppo {

/// One level of the packaged maps.
struct PackagedLevel {
    /// Such as "newMapLv3 #2, level 1".
    std::string name;
    MapData map;
    int index = 0;

    GameBuildInfo_New BuildInfo() const { return {map.level.at(index), map.blockTypeData.at(index)}; }
};

/// Every level that a mode plays, the daily set first.
std::vector<PackagedLevel> PackagedLevels();

/// A level of these layers, bottom first.
GameBuildInfo_New LevelOf(const std::vector<std::vector<CardBuildData>>& layers,
                          const LevelTriples& pool = {});

/// Every card that lies on the board, bottom layer first.
std::vector<CardData*> CardsOn(const GameData& game);

/// Whether a search of the whole board finds a card above this one.
bool IsCoveredBySearch(const CardData& card, const std::vector<CardData*>& board);

}  // namespace tuppo
