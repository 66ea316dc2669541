/*
 * Runs the VS popup from its opening to the start of the game or its closing. StartMatch resets
 * everything through Begin and then takes one of two paths: RandomMatch, which only plays a timed
 * search for a robot, or WaitForFriend, which polls the room. Either can lead to StartGame, while
 * Cancel and Close leave without a game. All three pass through Finish, and isMatching guards
 * StartGame and Cancel, so neither acts on a popup that has already ended.
 */
#include "modes/pvp/PvpMatchPanel.h"

#include "core/GameController.h"
#include "core/screen/GameMain.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/pvp/PvpCommon.h"
#include "modes/pvp/PvpInviteNotice.h"
#include "modes/pvp/PvpPanel.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "services/net/NetRequest.h"
#include "shell/GameHelper.h"
#include "shell/audio/AudioController.h"
#include "shell/player/UserDataController.h"

namespace tuppo {
namespace {

constexpr int kRobotSkins = 19;
constexpr int kRobotNameDigits = 6;
constexpr int kSearchSteps = 3;
constexpr float kSearchStepSeconds = 1;
constexpr double kAnnounceLeavingSeconds = 0.15;

}  // namespace

REGISTER_COMPONENT(PvpMatchPanel, OnClickConfirm, OnClickReturn)

bool PvpMatchPanel::IsMatching() {
    // Remains true after a failed invitation, since the popup is still open and can send another.
    return Existing() && Existing()->isMatching;
}

void PvpMatchPanel::OnCreate() {
    matchDescTxt = &Part<Text>("matchDescTxt");
    playerTuppo = &Part<Image>("playerTuppo");
    opponentTuppo = &Part<Image>("opponentTuppo");
    playerName = &Part<Text>("playerName");
    opponentName = &Part<Text>("opponentName");
    vs = &Part<SkeletonGraphic>("vs");
    confirmBtn = &Part("confirmBtn");
    returnBtn = &Part("returnBtn");
    inviteDescTxt = &Part("inviteDescTxt");
}

void PvpMatchPanel::StartMatch(RoomCallback matchSuccess, RoomCallback cancelMatch, const std::string& roomId,
                               const std::string& opponentId) {
    Begin(std::move(matchSuccess), std::move(cancelMatch), roomId, opponentId);
    Log::Debug("_roomId:{}", roomId);
    roomId.empty() ? RandomMatch() : WaitForFriend();
    GameController::Instance().MatchStateChangeSubject.Raise(true);
}

void PvpMatchPanel::Begin(RoomCallback matchSuccess, RoomCallback cancelMatch, const std::string& roomId,
                          const std::string& opponentId) {
    _matchSuccess = std::move(matchSuccess);
    _cancelMatch = std::move(cancelMatch);
    _roomId = roomId;
    _opponentId = opponentId;
    _checkingRoom = false;
    // Set before Dismiss, so that PvpInviteNotice::Show already turns new invitations away.
    isMatching = true;
    // Also drops the announcement of leaving that Close may have pending, which would otherwise
    // report false after this match has begun.
    thisStep.Renew();
    PvpInviteNotice::Dismiss();

    AudioController::Instance().StopBgmAudio();
    AudioController::Instance().PlayEffectsAudio(AudioType::VS);
    GetNode().SetAlpha(1);
    GetNode().SetAsLastSibling();
    vs->Play("kaishi", false);

    const UserProfile& profile = UserDataController::Instance().GetUserInfo();
    ShowTuppo(*playerTuppo, profile.skinId);
    playerName->SetText(profile.nickname);
    opponentTuppo->SetSprite("Textures/Pvp/ic-pvp-empty-tuppo");
    opponentName->SetText("Searching...");
    SetMatchState(MatchState::Matching);
}

void PvpMatchPanel::SetMatchState(MatchState state) {
    const bool failed = state == MatchState::InviteFailed;
    _matchState = state;
    confirmBtn->Part<Text>("Text").SetTerm(failed ? "Pvp/InviteReSend" : "Pvp/Cancel");
    returnBtn->SetActive(failed);
}

void PvpMatchPanel::RandomMatch() {
    matchDescTxt->SetTerm("Pvp/Match");
    inviteDescTxt->SetActive(false);
    confirmBtn->SetActive(true);
    // Chosen before the search ends, so the game and the popup get the same skin.
    const int skinId = random.Next(kRobotSkins);
    GameMain::Instance().SetPvpOpponentSkinId(skinId);

    // An empty tween serves as the clock: three steps of one second, with the robot shown after
    // the first and the game started after the third.
    _matchAnim = Tween::Value(GetNode(), 0, 1, kSearchStepSeconds, [](float) {})
                     .SetLoops(kSearchSteps)
                     .During(thisStep)
                     .OnStepComplete([this, skinId] {
                         // ShowOpponent hides the button, so the later steps do not draw a new
                         // name.
                         if (confirmBtn->IsActive())
                             ShowOpponent(skinId, "tuppo" + GameHelper::GetRandomString(kRobotNameDigits));
                     })
                     .OnComplete([this] { StartGame(); });
}

void PvpMatchPanel::ShowOpponent(int skinId, const std::string& name) {
    _opponentSkinId = skinId;
    confirmBtn->SetActive(false);
    ShowTuppo(*opponentTuppo, _opponentSkinId);
    opponentName->SetText(name);
}

void PvpMatchPanel::OnClickConfirm() {
    _matchState == MatchState::Matching ? Cancel() : SendInviteAgain();
}

void PvpMatchPanel::Cancel() {
    if (!isMatching) return;
    if (!_roomId.empty()) NetRequest::PvpInviteRefuse(_roomId);
    // A robot match passes an empty id, by which PvpPanel::CancelMatch knows to give the ticket
    // back.
    if (_cancelMatch) _cancelMatch(_roomId);
    Close();
}

void PvpMatchPanel::Close() {
    Finish();
    PlayMusicIfOn(BgmType::HOME);
    // Has to follow Finish, whose Renew would discard the timer.
    Timer::After(thisStep, kAnnounceLeavingSeconds,
                 [] { GameController::Instance().MatchStateChangeSubject.Raise(false); });
}

void PvpMatchPanel::StartGame() {
    if (!isMatching) return;
    // For an invitation sent from PvpPanel, this is where the ticket is charged and the day's
    // invite counted.
    if (_matchSuccess) _matchSuccess(_roomId);
    FireBaseEventHelper::Track("BattlePage");
    if (PvpPanel* screen = PvpPanel::Existing()) screen->Close();
    // Set ahead of StartGame, so the game does not begin with the room of an earlier match.
    GameMain::Instance().SetPvpRoomId(_roomId);
    GameController::Instance().StartGame(Mode::PVP, 0, false);
    Finish();
}

void PvpMatchPanel::Finish() {
    isMatching = false;
    _checkingRoom = false;
    _matchAnim.Kill();
    thisStep.Renew();
    CloseWithAnimation();
}

}  // namespace tuppo
