/*
 * Parses map sets and throws std::runtime_error when one has too few maps or an unplayable level,
 * so that GameControllerMaps can fall back to another source. Sets are checked as far as they are
 * played: daily ones on three levels of every map, the others on level 1 alone.
 */
#include "core/maps/MapSetReader.h"

#include <fmt/format.h>

#include <ranges>
#include <stdexcept>

#include "core/GameController.h"
#include "core/board/LevelCheck.h"
#include "shell/TimeUtil.h"

namespace tuppo {
namespace {

constexpr int kDailyLevels = 3;
// The one level that adventures and matches play.
constexpr int kSingleLevel = 1;
constexpr int kAdventureMaps = 3;

void RequireCount(const std::vector<MapData>& maps, int fewest) {
    if (std::ssize(maps) < fewest)
        throw std::runtime_error(fmt::format("{} maps where {} are needed", maps.size(), fewest));
}

void RequireLevel(std::ranges::range auto&& maps, int levelIndex) {
    for (const MapData& map : maps) {
        if (const auto fault = FindLevelFault(map, levelIndex))
            throw std::runtime_error(fmt::format("map {}, level {}: {}", map.mapId, levelIndex, *fault));
    }
}

void RequireDailyLevels(const std::vector<MapData>& maps) {
    // An empty list must not pass: GetMapData takes the day of the year modulo the number of maps.
    RequireCount(maps, 1);
    for (int level = 0; level < kDailyLevels; ++level) RequireLevel(maps, level);
}

}  // namespace

std::vector<MapData> MapSetReader::Daily(std::string_view text) {
    auto maps = ReadJson<std::vector<MapData>>(GameController::GZipDecompressString(text));
    RequireDailyLevels(maps);
    return maps;
}

MapVersionData MapSetReader::DailyByVersion(std::string_view json) {
    auto set = ReadJson<MapVersionData>(json);
    RequireDailyLevels(set.mapData);
    return set;
}

AdventureMapData MapSetReader::Adventure(std::string_view json) {
    auto set = ReadJson<AdventureMapData>(json);
    for (const auto* maps : {&set.easyMapData, &set.hardMapData, &set.hellMapData}) {
        RequireCount(*maps, kAdventureMaps);
        // AdventureMapIndex goes no higher than 2, so a fault in a map past the third does not
        // cost the whole set.
        RequireLevel(*maps | std::views::take(kAdventureMaps), kSingleLevel);
    }
    return set;
}

PvpMapData MapSetReader::Pvp(std::string_view json) {
    auto set = ReadJson<PvpMapData>(json);
    RequireCount(set.mapData, 1);
    // A set with fewer maps than match days passes too, since Use falls back to map 0 for an index
    // beyond the end.
    RequireLevel(set.mapData | std::views::take(TimeUtil::kMatchDays), kSingleLevel);
    return set;
}

MapVersionData MapSetReader::Invite(std::string_view json) {
    auto set = ReadJson<MapVersionData>(json);
    RequireCount(set.mapData, 1);
    // The index is handed in by the caller of getPvpInviteMapData, so the whole list is checked.
    RequireLevel(set.mapData, kSingleLevel);
    return set;
}

}  // namespace tuppo
