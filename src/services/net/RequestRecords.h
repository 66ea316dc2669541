#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Record.h"

// The bodies of the game server's requests. Times are Unix seconds, and skins are numbered from 1.
// A record with a `sign` is filled first, then signed with SetSingn, then sent.
namespace tuppo {

/// Asks for one page of the country or personal ranking, as the local player.
struct RequestData {
    RequestData();

    std::string unionId;
    std::optional<std::string> pageNumber;
    std::optional<std::string> pageSize;
    RECORD_FIELDS(unionId, pageNumber, pageSize)
};

struct MapRequest {
    /// Of the set that the caller holds.
    int version = 0;
    RECORD_FIELDS(version)
};

struct GameResultData {
    std::string unionId;
    std::string avatar;
    std::string country;
    bool isSuccess = false;
    std::int64_t mapId = 0;
    std::string nickname;
    std::int64_t requestTime = 0;
    std::int64_t skinId = 0;
    /// Seconds played.
    int time = 0;
    /// A tool was used.
    bool useProp = false;
    std::string userSign;
    std::optional<std::string> sign;
    RECORD_FIELDS(unionId, avatar, country, isSuccess, mapId, nickname, requestTime, skinId, time, useProp,
                  userSign, sign)

    void SetSingn(std::string_view ignored = "");
};

/// The fields of a daily result and two more, which its signature covers too. It is a record of its own, so
/// that it cannot be sent or signed as a daily one.
struct AdventureResultData {
    std::string unionId;
    std::string avatar;
    std::string country;
    bool isSuccess = false;
    std::int64_t mapId = 0;
    std::string nickname;
    std::int64_t requestTime = 0;
    std::int64_t skinId = 0;
    /// Seconds played.
    int time = 0;
    /// A tool was used.
    bool useProp = false;
    std::string userSign;
    std::optional<std::string> sign;
    /// The difficulty: "common", "hard" or "hell".
    std::optional<std::string> rewardType;
    /// The profile's `id`.
    std::optional<std::string> uid;
    RECORD_FIELDS(unionId, avatar, country, isSuccess, mapId, nickname, requestTime, skinId, time, useProp,
                  userSign, sign, rewardType, uid)

    void SetSingn(std::string_view ignored = "");
};

struct AddSkinData {
    std::string unionId;
    std::string skinId;
    std::optional<std::string> sign;
    RECORD_FIELDS(unionId, skinId, sign)

    void SetSingn();
};

struct MyPrizeRequest {
    std::string unionId;
    RECORD_FIELDS(unionId)
};

struct TodayRankRequest {
    std::string unionId;
    int pageNumber = 0;
    int pageSize = 0;
    RECORD_FIELDS(unionId, pageNumber, pageSize)
};

/// A robot match: "source" is the player and "target" the opponent.
struct PvpResultRequest {
    /// The winner; empty for a draw.
    std::string successUnionId;
    std::string sourceUnionId;
    int sourceScore = 0;
    std::string targetUnionId;
    int targetScore = 0;
    /// Seconds that the match lasted.
    int times = 0;
    std::int64_t requestTime = 0;
    int skinId = 0;
    std::optional<std::string> sign;
    RECORD_FIELDS(successUnionId, sourceUnionId, sourceScore, targetUnionId, targetScore, times, requestTime,
                  skinId, sign)

    void SetSingn();
};

struct UploadScoreRequest {
    std::string roomId;
    std::string unionId;
    int mapCount = 0;
    bool giveUp = false;
    int score = 0;
    RECORD_FIELDS(roomId, unionId, mapCount, giveUp, score)
};

struct WindowsTrackData {
    std::string action;
    std::string platform;
    std::string channel;
    std::string version;
    std::string macAddress;
    RECORD_FIELDS(action, platform, channel, version, macAddress)
};

}  // namespace tuppo
