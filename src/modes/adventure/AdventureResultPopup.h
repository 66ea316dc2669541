#pragma once

#include "core/GameController.h"
#include "modes/adventure/AdventurePanel.h"
#include "shell/popups/Popup.h"

namespace tuppo {

/// The base of the two popups that end an adventure level.
template <class T>
class AdventureResultPopup : public Popup<T> {
public:
    /// Leaves the game for the adventure screen.
    void Close() {
        AdventurePanel::Instance().Show();
        this->CloseWithAnimation();
        GameController::Instance().StopGame();
    }

protected:
    static void TrackPage(const std::string& eventName) {
        AdventurePanel::TrackWhich(eventName, GameController::Instance().gameMode);
    }
};

}  // namespace tuppo
