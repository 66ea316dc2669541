#pragma once

#include "shell/popups/Popup.h"

namespace tuppo {

/// Presents the skin that the collection bar has earned.
class PvpGetSkinPanel : public Popup<PvpGetSkinPanel> {
public:
    static constexpr const char* kTemplate = "Prefabs/Pvp/PvpGetSkinPanel";

    void SetSkinId(int skinId);
    void Close() { CloseWithAnimation(); }
};

}  // namespace tuppo
