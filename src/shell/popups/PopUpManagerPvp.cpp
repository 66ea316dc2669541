/*
 * Opens the popups of the pvp mode, all of them through OpenInFront, so that they lie above the
 * mode screens. Most are then filled with the caller's values or told to refresh. Which result
 * panel fits the scores is the caller's choice; nothing here compares them.
 */
#include "modes/pvp/PvpGetSkinPanel.h"
#include "modes/pvp/PvpInvitePanel.h"
#include "modes/pvp/PvpMatchPanel.h"
#include "modes/pvp/PvpResultPanel.h"
#include "modes/pvp/PvpRulePanel.h"
#include "modes/pvp/PvpTicketPanel.h"
#include "modes/pvp/PvpTotalWinPanel.h"
#include "shell/popups/PopUpManager.h"

namespace tuppo {

// Both callbacks are moved on to the panel, so the manager keeps neither of them.
void PopUpManager::ShowPvpMatchPanel(RoomCallback matchSuccess, RoomCallback cancelMatch,
                                     const std::string& roomId, const std::string& oppId) {
    OpenInFront<PvpMatchPanel>().StartMatch(std::move(matchSuccess), std::move(cancelMatch), roomId, oppId);
}

void PopUpManager::ShowPvpMatchPanelBeforeGame(const RoomInfoResponse& roomInfo) {
    // Has to come before the match panel opens: it hides the root and scales every panel to 0,
    // which would otherwise hide the match panel too.
    CloseAllPopup();
    PvpInvitePanel::Dismiss();
    OpenInFront<PvpMatchPanel>().WaitForStartGame(roomInfo);
}

void PopUpManager::ShowPvpRulePanel() {
    OpenInFront<PvpRulePanel>();
}

// The scores come first, then the tuppo ids, with the player before the opponent in each pair. All
// four are ints, so a swapped pair would still compile. The fail and equality variants take the
// same order.
void PopUpManager::ShowPvpSuccessPanel(int playerScore, int opponentScore, int playerTuppoId,
                                       int opponentTuppoId, bool isInvite) {
    OpenInFront<PvpSuccessPanel>().RefreshUi(playerScore, opponentScore, playerTuppoId, opponentTuppoId,
                                             isInvite);
}

void PopUpManager::ShowPvpFailPanel(int playerScore, int opponentScore, int playerTuppoId,
                                    int opponentTuppoId, bool isInvite) {
    OpenInFront<PvpFailPanel>().RefreshUi(playerScore, opponentScore, playerTuppoId, opponentTuppoId,
                                          isInvite);
}

void PopUpManager::ShowPvpEqualityPanel(int playerScore, int opponentScore, int playerTuppoId,
                                        int opponentTuppoId, bool isInvite) {
    OpenInFront<PvpEqualityPanel>().RefreshUi(playerScore, opponentScore, playerTuppoId, opponentTuppoId,
                                              isInvite);
}

void PopUpManager::ShowPvpTimePanel() {
    OpenInFront<PvpTimePanel>().RefreshUi();
}

void PopUpManager::ShowPvpGetSkinPanel(int skinId) {
    OpenInFront<PvpGetSkinPanel>().SetSkinId(skinId);
}

void PopUpManager::ShowPvpTicketPanel(std::function<void(int)> getTicketSuccess) {
    OpenInFront<PvpTicketPanel>().RefreshUi(std::move(getTicketSuccess));
}

void PopUpManager::ShowPvpTotalWinPanel() {
    OpenInFront<PvpTotalWinPanel>().RefreshUI();
}

}  // namespace tuppo
