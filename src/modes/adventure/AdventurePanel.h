#pragma once

#include "core/board/GameEnums.h"
#include "modes/ModeScreen.h"

namespace tuppo {

/// The adventure screen, with its three difficulties, the rules and the prize list.
class AdventurePanel : public ModeScreen<AdventurePanel> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/AdventurePanel";

    /// Sends an analytics event that names the difficulty.
    static void TrackWhich(const std::string& eventName, Mode mode);

    void StartEasyMode();
    void StartHardMode();
    void StartHellMode();
    void StartMyPrize();
    void StartAdventureRule();
};

}  // namespace tuppo
