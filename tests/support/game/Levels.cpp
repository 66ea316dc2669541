/*
 * Turns map data into levels for tests and looks up cards on a board. PackagedLevels lists the
 * maps from the resources, LevelOf builds a level from layers given by a test, and
 * IsCoveredBySearch works on the cards that CardsOn gathers.
 */
#include "support/game/Levels.h"

#include "engine/base/Resources.h"

namespace tuppo {
namespace {

template <class Set>
Set ReadSet(const char* resource) {
    return ReadJson<Set>(Resources::Read(resource).value());
}

}  // namespace

std::vector<PackagedLevel> PackagedLevels() {
    std::vector<PackagedLevel> levels;
    // Each map of a set is paired with each index, so map 2 of newMapLv3 gives "newMapLv3 #2,
    // level 0" to "newMapLv3 #2, level 2".
    const auto add = [&](const char* set, const std::vector<MapData>& maps, const std::vector<int>& indexes) {
        for (std::size_t i = 0; i < maps.size(); ++i) {
            for (int index : indexes)
                levels.push_back({fmt::format("{} #{}, level {}", set, i, index), maps[i], index});
        }
    };
    add("newMapLv3", ReadSet<MapVersionData>("newMapLv3").mapData, {0, 1, 2});
    add("newMap1", ReadSet<MapVersionData>("newMap1").mapData, {0, 1, 2});
    const auto adventure = ReadSet<AdventureMapData>("AdventureMap");
    add("easyMapData", adventure.easyMapData, {1});
    add("hardMapData", adventure.hardMapData, {1});
    add("hellMapData", adventure.hellMapData, {1});
    add("PvpMap", ReadSet<PvpMapData>("PvpMap").mapData, {1});
    add("inviteMap", ReadSet<MapVersionData>("inviteMap").mapData, {1});
    return levels;
}

GameBuildInfo_New LevelOf(const std::vector<std::vector<CardBuildData>>& layers, const LevelTriples& pool) {
    LevelLayers numbered;
    // Layer keys are numbers as text that start at 1, so layers[0] is stored under "1".
    for (std::size_t i = 0; i < layers.size(); ++i) numbered[std::to_string(i + 1)] = layers[i];
    return {numbered, pool};
}

std::vector<CardData*> CardsOn(const GameData& game) {
    std::vector<CardData*> cards;
    for (const LayerData& layer : game.layerList) std::ranges::copy(layer.Cards(), std::back_inserter(cards));
    return cards;
}

bool IsCoveredBySearch(const CardData& card, const std::vector<CardData*>& board) {
    return std::ranges::any_of(board, [&](const CardData* other) {
        // Only a higher layer covers, and only with an offset below 8 on both axes: (7, 7) covers,
        // (8, 0) does not.
        return other->parent->level > card.parent->level && std::abs(other->globalX - card.globalX) < 8 &&
               std::abs(other->globalY - card.globalY) < 8;
    });
}

}  // namespace tuppo
