#pragma once

#include <string>

#include "services/net/NetManager.h"
#include "services/net/RequestRecords.h"

namespace tuppo {

/// The game server's operations. Each reports as NetManager describes: the payload as text to `done`, or
/// the error text to `failed`.
class NetRequest {
public:
    /// The local player's key at the server.
    static std::string unionId();

    // The player and the daily game.

    /// Takes "unionId" and "nickname".
    static void UserLogin(const Json& param, NetCallback done = {}, NetCallback failed = {});
    /// Takes null; gives the country code.
    static void GetMyCountryCode(const Json& param, NetCallback done = {}, NetCallback failed = {});
    /// Sends the number as it is given; the server counts skins from 1.
    static void UpdateUserSkin(int skinId);
    /// Gives the counts "total" and "success".
    static void GetTodayRecord(NetCallback done = {}, NetCallback failed = {});
    /// Gives a GameUploadResult.
    static void UploadGameScore(const GameResultData& param, NetCallback done = {}, NetCallback failed = {});
    static void GetServerTimeStamp(const Json& param, NetCallback done = {}, NetCallback failed = {});
    static void windowsTrack(const Json& param, NetCallback done = {}, NetCallback failed = {});

    // Configurations and maps.

    /// Gives a ConfigData.
    static void getConfig(const MapRequest& param, NetCallback done = {}, NetCallback failed = {});
    /// Adds the player, the time zone and the version to `param`.
    static void GetActivityConfig(Json& param, NetCallback done = {}, NetCallback failed = {});
    /// Gives an ActivityConfigData.
    static void GetActivityConfig2(NetCallback done = {}, NetCallback failed = {});
    static void RequestMapData(const Json& param, NetCallback done = {}, NetCallback failed = {});
    /// Gives a MapVersionData.
    static void RequestMapData_New(const MapRequest& param, NetCallback done = {}, NetCallback failed = {});
    /// Gives an AppConfigData.
    static void RequestMapData2(NetCallback done = {}, NetCallback failed = {});
    /// Gives an AdventureMapData.
    static void GetAdventureMap(const MapRequest& param, NetCallback done = {}, NetCallback failed = {});
    /// Gives a PvpMapData.
    static void GetPvpMap(const MapRequest& param, NetCallback done = {}, NetCallback failed = {});
    /// Gives a MapVersionData.
    static void RequestPvpInviteMap(const MapRequest& param, NetCallback done = {}, NetCallback failed = {});

    // Rankings.

    /// Gives a RankResponseData.
    static void GetRankingList(const std::string& pageNumber, const std::string& pageSize,
                               NetCallback done = {}, NetCallback failed = {});
    /// Gives a PersonalRankResponseData.
    static void GetPersonalRankingList(const std::string& pageNumber, const std::string& pageSize,
                                       NetCallback done = {}, NetCallback failed = {});
    /// Takes null; gives a TodayRankData.
    static void GetHonorRanking(const Json& param, NetCallback done = {}, NetCallback failed = {});
    /// Takes "rankActivityId"; gives a CrazyRankingData.
    static void GetCrazyRankingList(const Json& param, NetCallback done = {}, NetCallback failed = {});
    /// Gives a PvpRankResponse.
    static void GetPvpTotalRank(const TodayRankRequest& param, NetCallback done = {},
                                NetCallback failed = {});
    static void GetPvpTodayRank(const Json& param, NetCallback done = {}, NetCallback failed = {});

    // Events and adventure.

    /// Takes "adView", "activityId" and "rankActivityId"; gives a GameStartLv3.
    static void GameStartLv3(const Json& param, NetCallback done = {}, NetCallback failed = {});
    /// Takes "requestToken" (out of `param`), "useSeconds", "skinId" and "success"; gives a
    /// GameUploadResultLv3.
    static void GameResultUploadLv3(Json& param, NetCallback done = {}, NetCallback failed = {});
    /// Takes "unionId", "timeZone", "requestTime", "dataUid", "payloads", "status" and "actionCode".
    static void UploadBlindboxGameScore(const Json& param, NetCallback done = {}, NetCallback failed = {});
    static void ReceiveAnniversay(NetCallback done = {}, NetCallback failed = {});
    /// Gives an AdventureSuccessData.
    static void UploadAdventureGameScore(const AdventureResultData& param, NetCallback done = {},
                                         NetCallback failed = {});
    /// Gives a MyPrizeResponse.
    static void GetMyPrizeList(const MyPrizeRequest& param, NetCallback done = {}, NetCallback failed = {});
    static void AddSkinToServer(const AddSkinData& param, NetCallback done = {}, NetCallback failed = {});

    // Matches, their tickets and invitations.

    static void UploadPvpResult(const PvpResultRequest& param, NetCallback done = {},
                                NetCallback failed = {});
    /// Takes "unionId", "propId", "count", "actionCode" and, for a grant, "timeZone".
    static void UploadProdChange(const Json& param, NetCallback done = {}, NetCallback failed = {});
    /// Takes "unionId" and "propId"; gives "count".
    static void GetProdCount(const Json& param, NetCallback done = {}, NetCallback failed = {});
    /// Takes the friend's short id; gives a RoomInfoResponse.
    static void PvpInviteById(const std::string& opponentId, NetCallback done = {}, NetCallback failed = {});
    /// Gives the RoomUserInfo of a pending invitation, or an empty payload.
    static void PvpInviteNotice(NetCallback done = {}, NetCallback failed = {});
    /// Gives a RoomInfoResponse.
    static void PvpInviteAccept(const std::string& roomId, NetCallback done = {}, NetCallback failed = {});
    static void PvpInviteRefuse(const std::string& roomId, NetCallback done = {}, NetCallback failed = {});
    /// Gives a RoomInfoResponse.
    static void PvpRoomInfo(const std::string& roomId, NetCallback done = {}, NetCallback failed = {});
    /// Takes "unionId", "roomId", "mapCount", "giveUp" and "score"; gives a RoomInfoResponse.
    static void PvpUploadScore(const Json& param, NetCallback done = {}, NetCallback failed = {});
};

}  // namespace tuppo
