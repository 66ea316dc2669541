#pragma once

namespace tuppo {

/// Where the preference store keeps the map sets.
struct MapKeys {
    static constexpr const char* KEY_MAP_VERSION = "localMapVersion";
    /// Compressed, as the server delivered it. The other sets are plain JSON.
    static constexpr const char* KEY_MAP_DATA = "localMapData";
    static constexpr const char* KEY_ADVENTURE_MAP_DATA = "localAdventureMapData";
    static constexpr const char* KEY_PVP_MAP_DATA = "localPvpMapData";
    static constexpr const char* KEY_PVP_INVITE_VERSION = "localPvpInviteVersion";
    static constexpr const char* KEY_PVP_INVITE_MAP_DATA = "localPvpInviteMapData";
};

}  // namespace tuppo
