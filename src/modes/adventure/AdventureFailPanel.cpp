/*
 * Reports the lost level when refreshed. A retry starts the popup's closing animation, then
 * restarts the game in the mode that the controller still holds.
 */
#include "modes/adventure/AdventureFailPanel.h"

#include "core/GameController.h"
#include "core/screen/GameMain.h"
#include "engine/template/ComponentRegistry.h"

namespace tuppo {

REGISTER_COMPONENT(AdventureFailPanel, ReStart, Close)

void AdventureFailPanel::RefreshUI() {
    TrackPage("FailPage_Activity");
}

void AdventureFailPanel::ReStart() {
    CloseWithAnimation();
    GameMain::Instance().RestartGame(GameController::Instance().gameMode);
}

}  // namespace tuppo
