/*
 * Gives each operation its path, its parameters and one of three ways to the server. Plain calls
 * pass their JSON straight to NetManager::Request, signed ones gain "requestTime" and "sign"
 * there, and the "/v2" paths travel in the envelope of RequestV2. The callbacks are handed on
 * without a look at the reply, and nothing is remembered here between calls.
 */
#include "services/net/NetRequest.h"

#include <fmt/format.h>

#include "engine/base/AppInfo.h"
#include "shell/Constant.h"
#include "shell/GameHelper.h"
#include "shell/player/UserDataController.h"

namespace tuppo {
namespace {

// The version goes between the two parts without a separator, so the slashes must come from them:
// a version of "v1" would turn "/data/" and "/login" into "/data/v1/login".
std::string Versioned(std::string_view area, std::string_view operation) {
    return fmt::format("{}{}{}", area, Constant::URL_VERSION, operation);
}

// Takes the body by value because signing writes "requestTime" and "sign" into it. The caller's
// object stays as it was and can be sent again.
void SendSigned(std::string_view uri, Json body, const NetCallback& done, const NetCallback& failed) {
    NetManager::Request(uri, body, true, done, failed);
}

// The copy matters here too: RequestV2 erases "requestToken" from the object that it gets.
void SendEnvelope(std::string_view uri, Json data, bool needSign, const NetCallback& done,
                  const NetCallback& failed) {
    NetManager::RequestV2(uri, data, needSign, done, failed);
}

// Both numbers stay text all the way. The other fields of RequestData, if it has them, keep their
// defaults.
Json Page(const std::string& pageNumber, const std::string& pageSize) {
    RequestData request;
    request.pageNumber = pageNumber;
    request.pageSize = pageSize;
    return ToJson(request);
}

}  // namespace

// Asks the user data at each call and keeps no copy, so a request uses the key that is current
// when it is built.
std::string NetRequest::unionId() {
    return UserDataController::Instance().GetUserInfo().unionId;
}

void NetRequest::UserLogin(const Json& param, NetCallback done, NetCallback failed) {
    SendSigned(Versioned("/data/", "/login"), param, done, failed);
}

void NetRequest::GetMyCountryCode(const Json& param, NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/data/", "/findMe"), param, done, failed);
}

// Sent without callbacks, so the caller doesn't learn whether the server accepted the skin.
void NetRequest::UpdateUserSkin(int skinId) {
    NetManager::Request(Versioned("/data/", "/updateUserSkin"), {{"unionId", unionId()}, {"skinId", skinId}});
}

// The null parameters make an empty body, so nothing in it names the player.
void NetRequest::GetTodayRecord(NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/data/", "/findData"), nullptr, done, failed);
}

void NetRequest::UploadGameScore(const GameResultData& param, NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/data/", "/addUserData"), ToJson(param), done, failed);
}

// The path has its version written out and doesn't follow URL_VERSION. The clock needs no work
// from `done`: ReplyHandler corrects it from the "t" of any successful reply.
void NetRequest::GetServerTimeStamp(const Json& param, NetCallback done, NetCallback failed) {
    NetManager::Request("/config/v1/getCurrentTime", param, done, failed);
}

void NetRequest::windowsTrack(const Json& param, NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/data/", "/update/track"), param, done, failed);
}

void NetRequest::getConfig(const MapRequest& param, NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/config/", "/getConfigData"), ToJson(param), done, failed);
}

// Writes into the caller's object and replaces values already there under these three names. The
// call has no sign flag, so it takes the plain overload and adds nothing more.
void NetRequest::GetActivityConfig(Json& param, NetCallback done, NetCallback failed) {
    param["unionId"] = unionId();
    param["timeZone"] = GameHelper::GetTimeZone();
    param["versionName"] = AppInfo::Version();
    NetManager::Request(Versioned("/activity/common/", "/find/setting"), param, done, failed);
}

// With null data the envelope goes out without "formData", and the signature covers the envelope's
// own fields.
void NetRequest::GetActivityConfig2(NetCallback done, NetCallback failed) {
    SendEnvelope("/v2/activity/list", nullptr, true, done, failed);
}

void NetRequest::RequestMapData(const Json& param, NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/plat/", "/findPlat"), param, done, failed);
}

void NetRequest::RequestMapData_New(const MapRequest& param, NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/mapData/", "/getData"), ToJson(param), done, failed);
}

// Has no form either. What identifies the request is the envelope, with its map version, region
// and player.
void NetRequest::RequestMapData2(NetCallback done, NetCallback failed) {
    SendEnvelope("/v2/app/config/list", nullptr, true, done, failed);
}

void NetRequest::GetAdventureMap(const MapRequest& param, NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/plat/", "/findActivityPlat"), ToJson(param), done, failed);
}

void NetRequest::GetPvpMap(const MapRequest& param, NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/plat/", "/findMatchPlat"), ToJson(param), done, failed);
}

void NetRequest::RequestPvpInviteMap(const MapRequest& param, NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/pvpInvite/", "/queryMap"), ToJson(param), done, failed);
}

// The same page record serves both rankings by page; only the path tells them apart.
void NetRequest::GetRankingList(const std::string& pageNumber, const std::string& pageSize, NetCallback done,
                                NetCallback failed) {
    NetManager::Request(Versioned("/data/", "/findRegionList"), Page(pageNumber, pageSize), done, failed);
}

// Fixed at "v1", so a new URL_VERSION moves the country ranking but not this one.
void NetRequest::GetPersonalRankingList(const std::string& pageNumber, const std::string& pageSize,
                                        NetCallback done, NetCallback failed) {
    NetManager::Request("/data/v1/getRankingList", Page(pageNumber, pageSize), done, failed);
}

void NetRequest::GetHonorRanking(const Json& param, NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/data/", "/findMostList"), param, done, failed);
}

// The one envelope here that is sent without "sign".
void NetRequest::GetCrazyRankingList(const Json& param, NetCallback done, NetCallback failed) {
    SendEnvelope("/v2/activity/rank", param, false, done, failed);
}

void NetRequest::GetPvpTotalRank(const TodayRankRequest& param, NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/activity/", "/matchRank"), ToJson(param), done, failed);
}

void NetRequest::GetPvpTodayRank(const Json& param, NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/activity/", "/matchTodayRank"), param, done, failed);
}

// `param` is copied on the way, so the caller's object survives the call unchanged, unlike in
// GameResultUploadLv3.
void NetRequest::GameStartLv3(const Json& param, NetCallback done, NetCallback failed) {
    SendEnvelope("/v2/mission/third/start", param, true, done, failed);
}

// Bypasses SendEnvelope, so RequestV2 takes "requestToken" out of the caller's own object. To send
// the same result again, the caller must put the token back first, or the envelope goes without
// one.
void NetRequest::GameResultUploadLv3(Json& param, NetCallback done, NetCallback failed) {
    NetManager::RequestV2("/v2/mission/third/complete", param, true, done, failed);
}

// A "requestTime" given by the caller is the one that gets signed; a new one is made only when it
// is missing.
void NetRequest::UploadBlindboxGameScore(const Json& param, NetCallback done, NetCallback failed) {
    SendSigned(Versioned("/activity/common/", "/blindBox"), param, done, failed);
}

// Sets "requestTime" itself, which makes the signing step keep this value instead of adding its
// own.
void NetRequest::ReceiveAnniversay(NetCallback done, NetCallback failed) {
    SendSigned(Versioned("/activity/common/", "/oneYear"),
               {{"unionId", unionId()},
                {"timeZone", GameHelper::GetTimeZone()},
                {"requestTime", GameHelper::GetTimeStamp()}},
               done, failed);
}

void NetRequest::UploadAdventureGameScore(const AdventureResultData& param, NetCallback done,
                                          NetCallback failed) {
    NetManager::Request(Versioned("/activity/", "/upload"), ToJson(param), done, failed);
}

void NetRequest::GetMyPrizeList(const MyPrizeRequest& param, NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/activity/", "/reward"), ToJson(param), done, failed);
}

void NetRequest::AddSkinToServer(const AddSkinData& param, NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/activity/", "/addSkin"), ToJson(param), done, failed);
}

void NetRequest::UploadPvpResult(const PvpResultRequest& param, NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/activity/", "/recordScore"), ToJson(param), done, failed);
}

// The signature is made on a copy, so the caller can keep `param` for another attempt, which then
// gets a new "sign".
void NetRequest::UploadProdChange(const Json& param, NetCallback done, NetCallback failed) {
    SendSigned(Versioned("/user/prop/", "/record"), param, done, failed);
}

void NetRequest::GetProdCount(const Json& param, NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/user/prop/", "/query"), param, done, failed);
}

// The two players are named differently: the sender by the full key, the friend by the short id
// under "beInviteUnionIdSub".
void NetRequest::PvpInviteById(const std::string& opponentId, NetCallback done, NetCallback failed) {
    SendSigned(
        Versioned("/pvpInvite/", "/room/invite"),
        {{"unionId", unionId()}, {"beInviteUnionIdSub", opponentId}, {"timeZone", GameHelper::GetTimeZone()}},
        done, failed);
}

// A reply without a payload still counts as a success and reaches `done` as empty text, so `done`
// must test for that before it parses a record.
void NetRequest::PvpInviteNotice(NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/pvpInvite/", "/heart/notice"), {{"unionId", unionId()}}, done, failed);
}

// Sends the time zone, as the invitation does; the refusal below goes without it.
void NetRequest::PvpInviteAccept(const std::string& roomId, NetCallback done, NetCallback failed) {
    SendSigned(Versioned("/pvpInvite/", "/notice/accept"),
               {{"unionId", unionId()}, {"roomId", roomId}, {"timeZone", GameHelper::GetTimeZone()}}, done,
               failed);
}

void NetRequest::PvpInviteRefuse(const std::string& roomId, NetCallback done, NetCallback failed) {
    SendSigned(Versioned("/pvpInvite/", "/notice/refuse"), {{"unionId", unionId()}, {"roomId", roomId}}, done,
               failed);
}

// Names the room alone, not the player who asks.
void NetRequest::PvpRoomInfo(const std::string& roomId, NetCallback done, NetCallback failed) {
    NetManager::Request(Versioned("/pvpInvite/", "/heart/room"), {{"roomId", roomId}}, done, failed);
}

// Signs a copy, so one object can serve several uploads: unless the caller sets "requestTime",
// each upload gets its own.
void NetRequest::PvpUploadScore(const Json& param, NetCallback done, NetCallback failed) {
    SendSigned(Versioned("/pvpInvite/", "/heart/uploadScore"), param, done, failed);
}

}  // namespace tuppo
