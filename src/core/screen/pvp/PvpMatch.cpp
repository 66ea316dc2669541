/*
 * Keeps the score and the outcome of a match, against the robot or an invited player. Open resets
 * the scores and starts the play once the count-down is done. OnLevelEnd and OnDisappear count
 * only while isUndecided holds. Stop ends the timers, the robot and the animations and clears that
 * flag, so points and level ends that come later are ignored.
 */
#include "core/screen/pvp/PvpMatch.h"

#include "core/GameController.h"
#include "core/screen/pvp/PvpHud.h"
#include "core/table/GameTable.h"
#include "modes/pvp/PvpCommon.h"
#include "modes/pvp/RobotEngine.h"
#include "services/net/NetRequest.h"
#include "shell/player/UserDataController.h"
#include "shell/popups/PopUpManager.h"

namespace tuppo {
namespace {

constexpr int kSlotFullPenalty = -10;

}  // namespace

PvpMatch::PvpMatch(PvpHud& hud, GameTable& table, std::function<void()> buildMap)
    : hud(hud), table(table), buildMap(std::move(buildMap)) {
    RobotEngine::Instance().AIScoreCallBack = Bind([this](int score) { AIScoreCallBack(score); });
    GameController::Instance().MatchStateChangeSubject.Subscribe(*this, [this](bool searching) {
        if (searching) thisGiveUp.Renew();
    });
}

void PvpMatch::SetPvpOpponentSkinId(int skinId) {
    playerTuppoId = UserDataController::Instance().GetUserInfo().skinId;
    opponentTuppoId = skinId;
    hud.ShowTuppos(playerTuppoId, opponentTuppoId);
}

void PvpMatch::SetPvpOpponentInfo(const OrderedMap<RoomUserInfo>& users) {
    // An empty room list keeps the mascots that are already shown.
    if (users.empty()) return;
    for (const auto& [unionId, user] : users) {
        if (unionId == NetRequest::unionId()) {
            playerTuppoId = user.skinId;
        } else {
            opponentTuppoId = user.skinId;
            pvpInviteOpponentUnionId = user.unionId;
        }
    }
    hud.ShowTuppos(playerTuppoId, opponentTuppoId);
}

void PvpMatch::Open() {
    isUndecided = true;
    thisGiveUp.Renew();
    playerScore = opponentScore = 0;
    ShowScores();
    hud.ShowBoardCleared(false);
    ShowMapCount();
    IsInvite() ? hud.ResidueTime(pvpInviteCurrentTime, pvpInviteTotalTime)
               : hud.ResidueTime(pvpCurrentTime, pvpTotalTime);
    hud.StartCountDown([this] { IsInvite() ? StartInviteMatch() : StartRobotMatch(); });
}

void PvpMatch::OnLevelEnd(bool win) {
    if (!isUndecided) return;
    // An invited match goes on to its next map, while a robot match only shows that the board is
    // cleared.
    if (win) return IsInvite() ? NextInviteMap() : hud.ShowBoardCleared(true);
    ShowPvpToast("Pvp/SlotFullDesc");
    // Goes through OnDisappear, so the score is redrawn too. It has no lower bound: 4 points
    // become -6.
    OnDisappear(kSlotFullPenalty);
    table.PvpPushNewLayer();
}

void PvpMatch::GiveUp() {
    // Stop answers true only for a match that was still undecided, so a second give-up goes no
    // further.
    if (Stop()) IsInvite() ? GiveUpInviteMatch() : GiveUpRobotMatch();
}

void PvpMatch::OnDisappear(int score) {
    if (!isUndecided) return;
    playerScore += score;
    ShowScores();
}

void PvpMatch::ShowScores() const {
    hud.ShowScores(playerScore, opponentScore);
}

bool PvpMatch::Stop() {
    hud.StopAnimations();
    RobotEngine::Instance().Stop();
    _timeCountDoen.Stop();
    pvpInviteTimer.Stop();
    thisMatch.Renew();
    // Hands back the old flag and clears it in one step, so of several endings only the first gets
    // true.
    return std::exchange(isUndecided, false);
}

// The answer of Stop is not needed here, because a reset shows no result, whether the match was
// decided or not.
void PvpMatch::resetPvpState() {
    Stop();
    thisGiveUp.Renew();
    pvpCurrentTime = pvpTime;
    pvpInviteCurrentTime = pvpInviteTotalTime;
    pvpMapCount = 0;
    pvpRoomId.clear();
    hud.ResidueTime(pvpCurrentTime, pvpTotalTime);
}

void PvpMatch::ShowResult(Result result, bool isInvite) const {
    PopUpManager& popups = PopUpManager::Instance();
    // The clock does not wait for the settings, so they may still be open.
    popups.CloseAllPopup();
    // This panel takes no scores or mascots, so it is handled before the call that the other three
    // share.
    if (result == Result::Expired) return popups.ShowPvpTimePanel();
    const auto show = result == Result::Won    ? &PopUpManager::ShowPvpSuccessPanel
                      : result == Result::Lost ? &PopUpManager::ShowPvpFailPanel
                                               : &PopUpManager::ShowPvpEqualityPanel;
    (popups.*show)(playerScore, opponentScore, playerTuppoId, opponentTuppoId, isInvite);
}

}  // namespace tuppo
