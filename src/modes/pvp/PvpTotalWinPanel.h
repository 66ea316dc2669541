#pragma once

#include "modes/pvp/PvpRanking.h"
#include "shell/popups/Popup.h"

namespace tuppo {

/// The ranking of match wins as a popup, whose list begins where its podium ends.
class PvpTotalWinPanel : public Popup<PvpTotalWinPanel, PvpRanking> {
public:
    static constexpr const char* kTemplate = "Prefabs/Pvp/PvpTotalWinPanel";

    void RefreshUI();
    void Close() { CloseWithAnimation(); }
};

}  // namespace tuppo
