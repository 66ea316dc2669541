#include "core/GameController.h"
#include "core/screen/GameMain.h"
#include "core/screen/pvp/PvpHud.h"
#include "core/screen/pvp/PvpMatch.h"
#include "modes/pvp/PvpCommon.h"
#include "services/net/NetRequest.h"
#include "shell/popups/PopUpManager.h"

namespace tuppo {
namespace {

constexpr int kMapsPerMatch = 10;
constexpr double kTickSeconds = 1;
constexpr double kNextMapSeconds = 0.2;
/// The `rewardStatus` of a room that the server closed without a result.
constexpr int kRoomExpired = 1;

}  // namespace

void PvpMatch::StartInviteMatch() {
    pvpInviteTimer = Timer::Every(thisMatch, kTickSeconds, [this] { StartPvpInviteCountDown(); });
}

void PvpMatch::StartPvpInviteCountDown() {
    hud.ResidueTime(--pvpInviteCurrentTime, pvpInviteTotalTime);
    NetRequest::PvpUploadScore(ScoreReport(false), thisMatch.Bind([this](const std::string& reply) {
        OnRoomReport(ReadJson<RoomInfoResponse>(reply));
    }),
                               thisMatch.Bind([this](const std::string&) { OnTickFailed(); }));
}

Json PvpMatch::ScoreReport(bool giveUp) const {
    return {{"unionId", NetRequest::unionId()},
            {"roomId", pvpRoomId},
            {"mapCount", pvpMapCount},
            {"giveUp", giveUp},
            {"score", playerScore}};
}

void PvpMatch::OnRoomReport(const RoomInfoResponse& room) {
    // The last report counts too, so that both players' results show the same scores.
    if (const auto opponent = room.userInfoMap.find(pvpInviteOpponentUnionId);
        opponent != room.userInfoMap.end() && room.status != PvpRoomStatus::Settlement) {
        opponentScore = opponent->second.score;
        ShowScores();
    }

    switch (room.status) {
        case PvpRoomStatus::Waiting:
        case PvpRoomStatus::Invalid: return Abandon();
        case PvpRoomStatus::InGame:
        case PvpRoomStatus::Settlement: return;
        case PvpRoomStatus::End: break;
        default: return OnTickFailed();
    }

    Stop();
    const auto& winners = room.winnerUnionId;
    if (room.rewardStatus == kRoomExpired) return ShowResult(Result::Expired, true);
    if (winners.empty()) return ShowResult(Result::Draw, true);
    ShowResult(std::ranges::count(winners, NetRequest::unionId()) > 0 ? Result::Won : Result::Lost, true);
}

// Until the time is up the next tick may get through. After that, nothing else would end the match.
void PvpMatch::OnTickFailed() {
    if (pvpInviteCurrentTime < 0) Abandon();
}

void PvpMatch::Abandon() {
    ShowPvpError();
    PopUpManager::Instance().CloseAllPopup();
    GameController::Instance().StopGame();
}

void PvpMatch::NextInviteMap() {
    ++pvpMapCount;
    ShowMapCount();
    if (pvpMapCount < kMapsPerMatch) Timer::After(thisMatch, kNextMapSeconds, buildMap);
}

void PvpMatch::ShowMapCount() const {
    hud.ShowMap(IsInvite() ? std::optional(std::min(pvpMapCount + 1, kMapsPerMatch)) : std::nullopt,
                kMapsPerMatch);
}

// The game controller returns to the match screen at once, and the result follows there.
void PvpMatch::GiveUpInviteMatch() {
    const Json report = ScoreReport(true);
    GameMain::Instance().EndGame();
    NetRequest::PvpUploadScore(report, thisGiveUp.Bind([this](const std::string& reply) {
        const bool expired = ReadJson<RoomInfoResponse>(reply).rewardStatus == kRoomExpired;
        ShowResult(expired ? Result::Expired : Result::Lost, true);
    }),
                               thisGiveUp.Bind([](const std::string&) { ShowPvpError(); }));
}

}  // namespace tuppo
