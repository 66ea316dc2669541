#include "modes/adventure/AdventureFailPanel.h"

#include "engine/template/ComponentRegistry.h"

namespace tuppo {

REGISTER_COMPONENT(AdventureFailPanel, ReStart, Close)

void AdventureFailPanel::RefreshUI() {
    TrackPage("FailPage_Activity");
}

void AdventureFailPanel::ReStart() {
    CloseWithAnimation();
    // SEAM(game): GameMain::Instance().RestartGame(GameController::Instance().gameMode);
}

}  // namespace tuppo
