#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Record.h"

namespace tuppo {

/// One card position of a map, in grid units; rows grow downward.
struct CardBuildData {
    /// 0 draws the face from the level's pool; n > 0 is the fixed face n - 1.
    int type = 0;
    int col = 0;
    int row = 0;
    /// Carried by the format and not used: the enclosing key gives the layer.
    int layer = 0;
    int moldType = 0;
    RECORD_FIELDS(type, col, row, layer, moldType)
};

/// The cards of one level by layer number, "1" at the bottom.
using LevelLayers = OrderedMap<std::vector<CardBuildData>>;
/// The triples in one level's pool by face number, "1" to "33".
using LevelTriples = OrderedMap<int>;

/// One map. Both lists are indexed by level: 0 and 1 the daily pair, 2 the crazy third; adventures and
/// matches play index 1.
struct MapData {
    std::int64_t mapId = 0;
    std::vector<LevelTriples> blockTypeData;
    std::vector<LevelLayers> level;
    RECORD_FIELDS(mapId, blockTypeData, level)
};

/// The daily set or the friend-match set.
struct MapVersionData {
    int version = 0;
    std::vector<MapData> mapData;
    RECORD_FIELDS(version, mapData)
};

/// The adventure set, one list per difficulty.
struct AdventureMapData {
    int version = 0;
    std::vector<MapData> easyMapData;
    std::vector<MapData> hardMapData;
    std::vector<MapData> hellMapData;
    RECORD_FIELDS(version, easyMapData, hardMapData, hellMapData)
};

/// The robot-match set, indexed by match day.
struct PvpMapData {
    int version = 0;
    std::vector<MapData> mapData;
    RECORD_FIELDS(version, mapData)
};

}  // namespace tuppo
