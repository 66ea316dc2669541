#pragma once

#include "shell/popups/Popup.h"

namespace tuppo {

/// Explains the matches; its text is all in its template.
class PvpRulePanel : public Popup<PvpRulePanel> {
public:
    static constexpr const char* kTemplate = "Prefabs/Pvp/PvpRulePanel";

    void Close() { CloseWithAnimation(); }
};

}  // namespace tuppo
