#pragma once

#include <algorithm>

#include "core/board/MapData.h"
#include "engine/base/Resources.h"

namespace tuppo {

/// Of the level that an adventure plays.
inline std::size_t CardCount(const MapData& map) {
    std::size_t count = 0;
    for (const auto& [number, cards] : map.level.at(1)) count += cards.size();
    return count;
}

inline AdventureMapData PackagedAdventureMaps() {
    return ReadJson<AdventureMapData>(Resources::Read("AdventureMap").value());
}

/// The packaged map with the most cards.
inline MapData LargestMap() {
    return std::ranges::max(PackagedAdventureMaps().hellMapData, {}, CardCount);
}

}  // namespace tuppo
