#pragma once

#include "modes/adventure/AdventureResultPopup.h"

namespace tuppo {

/// Offers another try at a lost adventure level.
class AdventureFailPanel : public AdventureResultPopup<AdventureFailPanel> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/AdventureFailPanel";

    void RefreshUI();
    void ReStart();
};

}  // namespace tuppo
