#pragma once

#include <string_view>
#include <vector>

#include "core/board/MapData.h"

namespace tuppo {

/// Reads map sets from text that cannot be trusted. Each function throws std::runtime_error unless the
/// text decodes, holds enough maps, and every level that can be played builds.
class MapSetReader {
public:
    /// From the compressed form.
    static std::vector<MapData> Daily(std::string_view text);
    /// The same maps as JSON, in the form of a set asked for by version.
    static MapVersionData DailyByVersion(std::string_view json);
    static AdventureMapData Adventure(std::string_view json);
    static PvpMapData Pvp(std::string_view json);
    static MapVersionData Invite(std::string_view json);
};

}  // namespace tuppo
