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

// A damaged set is set aside and loses its version too, or the server would go on confirming it. An empty
// one is only absent.
template <class Set>
std::optional<Set> FromStore(Reader<Set> read, const char* key, const char* versionKey = nullptr) {
    const std::string text = Prefs::GetString(key);
    if (text.empty()) return std::nullopt;
    try {
        return read(text);
    } catch (const std::runtime_error& error) {
        Stored::SetAside(key, error.what());
        if (versionKey) Prefs::DeleteKey(versionKey);
        return std::nullopt;
    }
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

/// A set that the server hands out by version, with the copy that the store keeps of it.
struct VersionedSource {
    void (*send)(const MapRequest&, NetCallback, NetCallback);
    const char* versionKey;
    const char* dataKey;
    const char* packaged;
    /// What the log calls the set, and the count of its maps.
    const char* logName;
    const char* countName;
    /// Checks a set in the form in which the server sends it.
    Reader<MapVersionData> readReply;
    /// Checks the stored copy.
    Reader<MapVersionData> readStored;
    /// What is stored of a sound reply.
    std::string (*storedForm)(const MapVersionData& set, const std::string& payload);
};

const VersionedSource kInviteSource{
    .send = NetRequest::RequestPvpInviteMap,
    .versionKey = MapKeys::KEY_PVP_INVITE_VERSION,
    .dataKey = MapKeys::KEY_PVP_INVITE_MAP_DATA,
    .packaged = "inviteMap",
    .logName = "Pvp Invite",
    .countName = "InviteMapCount",
    .readReply = MapSetReader::Invite,
    .readStored = MapSetReader::Invite,
    .storedForm = [](const MapVersionData&, const std::string& payload) { return payload; },
};

// The copy is kept in the form in which the app configuration delivers the daily set, so that start-up can
// read it whichever way it came.
const VersionedSource kDailySource{
    .send = NetRequest::RequestMapData_New,
    .versionKey = MapKeys::KEY_MAP_VERSION,
    .dataKey = MapKeys::KEY_MAP_DATA,
    .packaged = "newMap1",
    .logName = "Daily",
    .countName = "DailyMapCount",
    .readReply = MapSetReader::DailyByVersion,
    .readStored =
        [](std::string_view text) {
            return MapVersionData{Prefs::GetInt(MapKeys::KEY_MAP_VERSION), MapSetReader::Daily(text)};
        },
    .storedForm = [](const MapVersionData& set,
                     const std::string&) { return EncodeBase64(Gzip(WriteJson(set.mapData))); },
};

std::optional<MapVersionData> StoredSet(const VersionedSource& source) {
    Log::Debug("Use Local Map Data -- {}", Prefs::GetString(source.dataKey));
    auto set = FromStore(source.readStored, source.dataKey);
    // This server confirms a copy by its version, so a version without a copy, damaged or missing, would
    // never bring one.
    if (!set) Prefs::DeleteKey(source.versionKey);
    return set;
}

MapVersionData PackagedSet(const VersionedSource& source) {
    const std::string packaged = Resources::Read(source.packaged).value();
    Log::Debug("Use Default Map Data -- {}", packaged);
    auto set = ReadJson<MapVersionData>(packaged);
    Log::Debug("{}:{}", source.countName, set.mapData.size());
    return set;
}

/// The stored copy when there is a version of one, else the packaged set.
MapVersionData LocalSet(const VersionedSource& source) {
    if (Prefs::GetInt(source.versionKey) != 0) {
        if (std::optional<MapVersionData> set = StoredSet(source)) {
            Log::Debug("{}:{}", source.countName, set->mapData.size());
            return std::move(*set);
        }
    }
    return PackagedSet(source);
}

/// The set that the reply brings, or the stored one whose version it confirms. Nothing for a reply without
/// a set; the packaged set when the reply's set or the confirmed copy cannot be used.
std::optional<MapVersionData> SetOfReply(const VersionedSource& source, const std::string& payload,
                                         int requestedVersion) {
    Log::Debug("Request {} Mapdata Sucess ! --- {}", source.logName, payload);
    const auto reply = ReadJson<std::optional<MapVersionData>>(payload);
    if (!reply) return std::nullopt;
    Log::Debug("Change Sucess ! --- Version:{0}", reply->version);

    std::optional<MapVersionData> set;
    if (reply->version == requestedVersion) {
        set = StoredSet(source);
    } else if ((set = FromServer(source.readReply, payload))) {
        // The copy is made before anything is written, since compressing it can throw: a new version
        // over the old copy would have the server confirm that copy as the new set.
        Prefs::SetString(source.dataKey, source.storedForm(*set, payload));
        Prefs::SetInt(source.versionKey, reply->version);
        Prefs::Save();
    }
    if (!set) return PackagedSet(source);
    Log::Debug("MapCount:{0}", set->mapData.size());
    return set;
}

/// Asks for the set by the version of the stored copy. The server's set, the confirmed copy or the packaged
/// set goes to `use`, and then `callback` hears true.
void RequestVersioned(const VersionedSource& source, std::function<void(MapVersionData)> use,
                      std::function<void(bool)> callback) {
    const auto finish = [&source, use = std::move(use), callback](std::optional<MapVersionData> set) {
        use(set ? std::move(*set) : LocalSet(source));
        if (callback) callback(true);
    };
    const int version = Prefs::GetInt(source.versionKey);
    // A reply that came but could not be used leaves the packaged set, not the copy it failed to confirm.
    const auto accepted = std::make_shared<bool>(false);
    source.send(
        {.version = version},
        [&source, finish, version, accepted](const std::string& payload) {
            *accepted = true;
            finish(SetOfReply(source, payload, version));
        },
        [&source, finish, accepted](const std::string& text) {
            Log::Debug(text);
            finish(*accepted ? std::optional(PackagedSet(source)) : std::nullopt);
        });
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

void GameController::RequestMapData(std::function<void(bool)> callback) {
    RequestVersioned(
        kDailySource, [this](MapVersionData set) { mapVersionData = std::move(set); }, std::move(callback));
}

void GameController::RequestPvpInviteMapData(std::function<void(bool)> callback) {
    RequestVersioned(
        kInviteSource, [this](MapVersionData set) { pvpInviteMapData = std::move(set); },
        std::move(callback));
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
    if (!pvpInviteMapData) pvpInviteMapData = LocalSet(kInviteSource);
    return Use(pvpInviteMapData->mapData, mapCount);
}

const MapData& GameController::Use(const std::vector<MapData>& maps, int index) {
    return usingMapdata = maps.at(index >= 0 && index < std::ssize(maps) ? index : 0);
}

}  // namespace tuppo
