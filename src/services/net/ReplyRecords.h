#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Record.h"
#include "shell/Constant.h"

// What the game server answers to results, prize requests and invitations. Times are Unix milliseconds.
namespace tuppo {

/// For a request that has succeeded whatever its payload says: nothing when that is empty or unreadable.
template <class Reply>
std::optional<Reply> TryReadReply(std::string_view payload) {
    try {
        return ReadJson<std::optional<Reply>>(payload);
    } catch (const JsonError& error) {
        Log::Warning("The server's reply is unreadable: {}", error.what());
        return std::nullopt;
    }
}

/// The envelope of every reply: the result code and the payload.
struct ResponseData {
    int c = 0;
    Json d;
    RECORD_FIELDS(c, d)
};

struct GameUploadResult {
    /// Absent when the player's country is not ranked yet.
    std::optional<int> myCountryRank;
    RECORD_FIELDS(myCountryRank)
};

struct AdventureResult {
    std::string reward = Constant::ADVENTURE_PRIZE_EMPTY;
    int skinId = 0;
    std::string uid;
    RECORD_FIELDS(reward, skinId, uid)
};

struct AdventureSuccessData {
    std::optional<AdventureResult> result;
    RECORD_FIELDS(result)
};

struct GameStartLv3 {
    /// Goes back with the result as "requestToken".
    std::string token;
    int totalSuccessCount = 0;
    RECORD_FIELDS(token, totalSuccessCount)
};

struct GameUploadResultLv3 {
    int rankIndex = -1;
    RECORD_FIELDS(rankIndex)
};

struct MyPrizeData {
    std::string rewardCode;
    std::int64_t createTime = 0;
    RECORD_FIELDS(rewardCode, createTime)
};

struct MyPrizeResponse {
    std::vector<MyPrizeData> rewardList;
    RECORD_FIELDS(rewardList)
};

enum class PvpRoomStatus { Waiting = 1, InGame = 2, Settlement = 3, End = 4, Invalid = 5 };

/// A player in a room, and also the notice of a pending invitation.
struct RoomUserInfo {
    std::string unionId;
    int skinId = 0;
    int score = 0;
    std::string nickname;
    int status = 0;
    std::string roomId;
    std::string country;
    std::int64_t updateTime = 0;
    std::string timeZone;
    RECORD_FIELDS(unionId, skinId, score, nickname, status, roomId, country, updateTime, timeZone)
};

struct RoomInfoResponse {
    std::string roomId;
    PvpRoomStatus status{};
    std::vector<std::string> winnerUnionId;
    /// The inviter.
    std::string createRoomUnionId;
    int rewardStatus = 0;
    std::int64_t startTime = 0;
    std::int64_t createTime = 0;
    /// The two players by `unionId`.
    OrderedMap<RoomUserInfo> userInfoMap;
    RECORD_FIELDS(roomId, status, winnerUnionId, createRoomUnionId, rewardStatus, startTime, createTime,
                  userInfoMap)
};

struct GameMapModel {
    std::int64_t mapId = 0;
    std::string mapData;
    RECORD_FIELDS(mapId, mapData)
};

struct Person {
    std::string name;
    int age = 0;
    RECORD_FIELDS(name, age)
};

}  // namespace tuppo
