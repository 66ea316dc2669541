#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/board/GameEnums.h"
#include "core/board/MapData.h"
#include "core/maps/MapKeys.h"
#include "engine/base/Singleton.h"
#include "engine/base/Subject.h"
#include "platform/ShareSheet.h"

namespace tuppo {

class Node;

/// The entry point to play, and the owner of the level maps.
class GameController : public Singleton<GameController>, public MapKeys {
public:
    /// The mode of the game started last.
    Mode gameMode = Mode::DEFAULT;
    /// {"state":true,"mode":4} when a game starts, and the same with false shortly after its return home.
    Subject<std::string> GameStateChangeSubject;
    /// The match screens raise true when the search for a match begins, and false when it is left.
    Subject<bool> MatchStateChangeSubject;

    /// `level` 2 in mode DEFAULT is the crazy third, and `byAd` says that a video or a share paid for that
    /// try. Any other level starts the mode's chain from its beginning.
    void StartGame(Mode mode, int level, bool byAd);
    /// Leaves a game that has its result.
    void StopGame();
    /// Ends the game as lost and leaves it. Does nothing while there is no level.
    void GiveUp();
    /// Hides the game screen and shows the screen of the mode.
    void BackHomeUI();
    bool IsLv3Game() const;
    Mode GetCurrentGameMode() const { return gameMode; }

    /// False when no rewarded video could be shown; `onADResult` is then never called. `scene` names the
    /// offer for analytics. RewardOffer chooses between this and Share.
    bool ShowAD(std::function<void(bool rewarded)> onADResult, const std::string& scene);
    void Share(ShareCallback onShareResult);

    // Each map set comes from the server, else from the store, else from the package. A set from the first
    // two is checked before it is used or stored; a bad one is logged and the next source serves.

    /// Sets the daily set, once the app configuration has reported.
    void ParseMapData();
    /// Sets the daily set from a request by version, cached as the friend-match set is. Nothing in the game
    /// calls it, since start-up takes the daily set from the app configuration.
    void RequestMapData(std::function<void(bool)> callback = {});
    /// Refreshes the friend-match set. It is never left empty, so `callback` always hears true.
    void RequestPvpInviteMapData(std::function<void(bool)> callback = {});
    /// Keep a set that the server sent. False when it is bad, which leaves the stored one.
    static bool StoreAdventureMapData(const std::string& json);
    static bool StorePvpMapData(const std::string& json);
    /// Undoes Base64 and gzip. Throws CodecError, also for more than 16 MB of text.
    static std::string GZipDecompressString(std::string_view text);

    // Each getter makes its map the one in use, and the reference shows whichever that is.

    /// Today's daily map.
    const MapData& GetMapData();
    /// For `gameMode`; outside an adventure, the map in use.
    const MapData& getAdventrueMapData();
    /// The robot match's map of the match day.
    const MapData& getPvpMapData();
    /// That map of a friend match, or the first when the set has no such map.
    const MapData& getPvpInviteMapData(int mapCount);
    /// Of the map in use.
    std::int64_t GetMapId() const { return usingMapdata.mapId; }

private:
    void ShowGameScreen();
    void PublishState(bool playing) const;
    const MapData& Use(const std::vector<MapData>& maps, int index);

    Handle<Node> gameUI;
    Handle<Node> homeUI;
    std::optional<MapVersionData> mapVersionData;
    std::optional<MapVersionData> pvpInviteMapData;
    MapData usingMapdata;
};

}  // namespace tuppo
