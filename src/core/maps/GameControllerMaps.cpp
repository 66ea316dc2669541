#include "core/GameController.h"
#include "core/maps/MapSetReader.h"
#include "core/maps/ZubAppConfig.h"
#include "engine/base/Resources.h"
#include "engine/codec/Base64.h"
#include "engine/codec/Gzip.h"
#include "services/net/NetRequest.h"
#include "shell/TimeUtil.h"
#include "shell/player/Stored.h"

namespace tuppo {
namespace {

constexpr std::size_t kMaxInflatedBytes = 16 << 20;
// Stored daily sets up to this version are too old to play.
constexpr int kLastOutdatedDailyVersion = 53;

template <class Set>
using Reader = Set (*)(std::string_view);

template <class Set>
std::optional<Set> FromServer(Reader<Set> read, std::string_view text) {
    try {
        return read(text);
    } catch (const std::runtime_error& error) {
        Log::Error("The server's map set is unusable: {}", error.what());
        return std::nullopt;
    }
}

// A bad set loses its version too, or the server would go on confirming it.
template <class Set>
std::optional<Set> FromStore(Reader<Set> read, const char* key, const char* versionKey = nullptr) {
    const std::string text = Prefs::GetString(key);
    try {
        if (!text.empty()) return read(text);
    } catch (const std::runtime_error& error) {
        Stored::SetAside(key, error.what());
    }
    if (versionKey) Prefs::DeleteKey(versionKey);
    return std::nullopt;
}

template <class Set>
Set StoredOrPackaged(Reader<Set> read, const char* key, const char* resource) {
    std::optional<Set> stored = FromStore(read, key);
    return stored ? std::move(*stored) : ReadJson<Set>(Resources::Read(resource).value());
}

template <class Set>
bool StoreIfSound(Reader<Set> read, const char* key, const std::string& json) {
    if (!FromServer(read, json)) return false;
    Stored::SetText(key, json);
    return true;
}

std::optional<MapVersionData> ServerDailySet() {
    const AppConfigItem* item = ZubAppConfig::Instance().MapData();
    if (!item || item->content.empty()) return std::nullopt;
    auto maps = FromServer(MapSetReader::Daily, item->content);
    if (!maps) return std::nullopt;

    Log::Debug("Map Data -- MapCount:{0}", maps->size());
    if (Prefs::GetInt(MapKeys::KEY_MAP_VERSION) < item->mapVersion) {
        Prefs::SetInt(MapKeys::KEY_MAP_VERSION, item->mapVersion);
        Stored::SetText(MapKeys::KEY_MAP_DATA, item->content);
    }
    return MapVersionData{item->mapVersion, std::move(*maps)};
}

std::optional<MapVersionData> StoredDailySet() {
    const int version = Prefs::GetInt(MapKeys::KEY_MAP_VERSION);
    if (version <= kLastOutdatedDailyVersion) return std::nullopt;
    auto maps = FromStore(MapSetReader::Daily, MapKeys::KEY_MAP_DATA, MapKeys::KEY_MAP_VERSION);
    if (!maps) return std::nullopt;
    Log::Debug("Use Local Map Data -- MapCount:{0}", maps->size());
    return MapVersionData{version, std::move(*maps)};
}

MapVersionData PackagedDailySet() {
    auto set = ReadJson<MapVersionData>(Resources::Read("newMapLv3").value());
    Log::Debug("User Default Map Data -- MapCount:{0}", set.mapData.size());
    return set;
}

std::optional<MapVersionData> StoredInviteSet() {
    Log::Debug("Use Local Map Data -- {}", Prefs::GetString(MapKeys::KEY_PVP_INVITE_MAP_DATA));
    return FromStore(MapSetReader::Invite, MapKeys::KEY_PVP_INVITE_MAP_DATA, MapKeys::KEY_PVP_INVITE_VERSION);
}

MapVersionData LocalInviteSet() {
    std::optional<MapVersionData> set;
    if (Prefs::GetInt(MapKeys::KEY_PVP_INVITE_VERSION) != 0) set = StoredInviteSet();
    if (!set) {
        const std::string packaged = Resources::Read("inviteMap").value();
        Log::Debug("Use Default Map Data -- {}", packaged);
        set = ReadJson<MapVersionData>(packaged);
    }
    Log::Debug("InviteMapCount:{0}", set->mapData.size());
    return std::move(*set);
}

/// The set that the reply brings, or the stored one whose version it confirms.
std::optional<MapVersionData> InviteSetOfReply(const std::string& payload, int requestedVersion) {
    Log::Debug("Request Pvp Invite Mapdata Sucess ! --- {}", payload);
    const auto reply = ReadJson<std::optional<MapVersionData>>(payload);
    if (!reply) return std::nullopt;
    Log::Debug("Change Sucess ! --- Version:{0}", reply->version);

    std::optional<MapVersionData> set;
    if (reply->version == requestedVersion) {
        set = StoredInviteSet();
    } else if ((set = FromServer(MapSetReader::Invite, payload))) {
        Prefs::SetInt(MapKeys::KEY_PVP_INVITE_VERSION, reply->version);
        Stored::SetText(MapKeys::KEY_PVP_INVITE_MAP_DATA, payload);
    }
    if (set) Log::Debug("MapCount:{0}", set->mapData.size());
    return set;
}

// The adventure opened with a map for each of its first two days, and has stayed on the third.
int AdventureMapIndex() {
    const DateTime now = DateTime::Now();
    if (now < DateTime::FromDate(2023, 4, 22).value()) return 0;
    return now < DateTime::FromDate(2023, 4, 23).value() ? 1 : 2;
}

}  // namespace

void GameController::ParseMapData() {
    mapVersionData = ServerDailySet();
    if (!mapVersionData) mapVersionData = StoredDailySet();
    if (!mapVersionData) mapVersionData = PackagedDailySet();
}

void GameController::RequestPvpInviteMapData(std::function<void(bool)> callback) {
    const auto finish = [this, callback](std::optional<MapVersionData> set) {
        pvpInviteMapData = set ? std::move(*set) : LocalInviteSet();
        if (callback) callback(true);
    };
    const int version = Prefs::GetInt(KEY_PVP_INVITE_VERSION);
    NetRequest::RequestPvpInviteMap(
        {.version = version},
        [finish, version](const std::string& payload) { finish(InviteSetOfReply(payload, version)); },
        [finish](const std::string& text) {
            Log::Debug(text);
            finish(std::nullopt);
        });
}

bool GameController::StoreAdventureMapData(const std::string& json) {
    return StoreIfSound(MapSetReader::Adventure, KEY_ADVENTURE_MAP_DATA, json);
}

bool GameController::StorePvpMapData(const std::string& json) {
    return StoreIfSound(MapSetReader::Pvp, KEY_PVP_MAP_DATA, json);
}

std::string GameController::GZipDecompressString(std::string_view text) {
    return text.empty() ? "" : Gunzip(DecodeBase64(text), kMaxInflatedBytes);
}

const MapData& GameController::GetMapData() {
    if (!mapVersionData) ParseMapData();
    const std::vector<MapData>& maps = mapVersionData->mapData;
    return Use(maps, DateTime::Now().DayOfYear() % static_cast<int>(maps.size()));
}

const MapData& GameController::getAdventrueMapData() {
    if (!IsAdventure(gameMode)) return usingMapdata;
    const auto set = StoredOrPackaged(MapSetReader::Adventure, KEY_ADVENTURE_MAP_DATA, "AdventureMap");
    if (gameMode == Mode::ADVENTRUE_HELL) return Use(set.hellMapData, AdventureMapIndex());
    return Use(gameMode == Mode::ADVENTRUE_HARD ? set.hardMapData : set.easyMapData, AdventureMapIndex());
}

const MapData& GameController::getPvpMapData() {
    return Use(StoredOrPackaged(MapSetReader::Pvp, KEY_PVP_MAP_DATA, "PvpMap").mapData,
               TimeUtil::GetPvpDate());
}

const MapData& GameController::getPvpInviteMapData(int mapCount) {
    // A match can begin before the refresh has been answered.
    if (!pvpInviteMapData) pvpInviteMapData = LocalInviteSet();
    return Use(pvpInviteMapData->mapData, mapCount);
}

const MapData& GameController::Use(const std::vector<MapData>& maps, int index) {
    return usingMapdata = maps.at(index >= 0 && index < std::ssize(maps) ? index : 0);
}

}  // namespace tuppo
