/*
 * Holds the part of the popup that depends on a room. The inviting player polls it each second
 * until it is in game or lost; the accepting player enters through WaitForStartGame with the room
 * already known. Both meet in JoinRoom, which shows the opponent and starts the game a second
 * later. A failure goes to ShowInviteFailure, from which SendInviteAgain can open a new room and
 * resume the waiting.
 */
#include "core/GameController.h"
#include "core/screen/GameMain.h"
#include "engine/ui/Text.h"
#include "modes/pvp/PvpCommon.h"
#include "modes/pvp/PvpMatchPanel.h"
#include "modes/pvp/PvpRoom.h"
#include "services/net/NetRequest.h"

namespace tuppo {
namespace {

constexpr double kPollSeconds = 1;
constexpr double kMeetSeconds = 1;

}  // namespace

void PvpMatchPanel::WaitForFriend() {
    // SendInviteAgain comes here from the failed state, whose button text and return button must
    // be undone.
    SetMatchState(MatchState::Matching);
    matchDescTxt->SetTerm("Pvp/InviteWaiting");
    inviteDescTxt->SetActive(true);
    opponentName->SetText("Waiting...");
    confirmBtn->SetActive(true);

    _checkingRoom = true;
    timer = Timer::Every(thisStep, kPollSeconds, [this] {
        if (!_checkingRoom) return timer.Stop();
        NetRequest::PvpRoomInfo(_roomId, thisStep.Bind([this](const std::string& reply) {
            OnRoomInfo(ReadJson<RoomInfoResponse>(reply));
        }),
                                thisStep.Bind([this](const std::string&) { ShowInviteFailure(); }));
    });
}

void PvpMatchPanel::OnRoomInfo(const RoomInfoResponse& room) {
    if (room.status == PvpRoomStatus::Waiting) return;
    // A status other than waiting or in game counts as a failed invitation.
    room.status == PvpRoomStatus::InGame ? JoinRoom(room) : ShowInviteFailure();
}

void PvpMatchPanel::WaitForStartGame(const RoomInfoResponse& room) {
    // The home screen greets a returning player with ads and dialogs, so it waits until after the match.
    if (GameMain::Instance().IsRunning())
        FindOpponent(room) ? GameMain::Instance().EndGame() : GameController::Instance().StopGame();
    PopUpManager::Instance().BringToFront();

    // No callbacks, as this popup neither charges nor returns a ticket for the accepting player.
    // The empty opponent id leaves nobody to invite again, so the confirm button is hidden too.
    Begin({}, {}, room.roomId, "");
    matchDescTxt->SetTerm("Pvp/InviteMatchSuccess");
    inviteDescTxt->SetActive(true);
    confirmBtn->SetActive(false);
    JoinRoom(room);
    GameController::Instance().MatchStateChangeSubject.Raise(true);
}

void PvpMatchPanel::JoinRoom(const RoomInfoResponse& room) {
    GameMain::Instance().SetPvpOpponentInfo(room.userInfoMap);
    const RoomUserInfo* opponent = FindOpponent(room);
    if (!opponent) return ShowInviteFailure();

    ShowOpponent(opponent->skinId, opponent->nickname);
    // Ends the polling first; another reply would join again and put off the start.
    thisStep.Renew();
    Timer::After(thisStep, kMeetSeconds, [this] { StartGame(); });
}

void PvpMatchPanel::ShowInviteFailure() {
    SetMatchState(MatchState::InviteFailed);
    matchDescTxt->SetTerm("Pvp/InviteMatchFail");
    _checkingRoom = false;
    thisStep.Renew();
}

void PvpMatchPanel::SendInviteAgain() {
    // The return button is away for as long as an invitation is on its way.
    if (!returnBtn->IsActive()) return;
    returnBtn->SetActive(false);
    NetRequest::PvpInviteById(_opponentId, thisStep.Bind([this](const std::string& reply) {
        _roomId = ReadOpenedRoom(reply).roomId;
        WaitForFriend();
    }),
                              thisStep.Bind([this](const std::string& error) {
                                  ShowPvpError(error, {{kRoomNoSuchPlayer, "Pvp/InviteInputTip2"}});
                                  // Brings back the way out and, through the check above, the
                                  // sending of another invitation.
                                  returnBtn->SetActive(true);
                              }));
}

}  // namespace tuppo
