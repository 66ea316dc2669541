#pragma once

#include <optional>
#include <string>

#include "core/board/MapData.h"

namespace tuppo {

/// Why the map's level at `levelIndex` cannot be built and played; nothing when it can.
///
/// Meant for maps from outside, before they are used or cached: it builds nothing, logs nothing, and
/// takes any numbers.
std::optional<std::string> FindLevelFault(const MapData& map, int levelIndex);

}  // namespace tuppo
