#pragma once

#include "shell/popups/Popup.h"

namespace tuppo {

/// The rules of the adventure, with the odds of its prizes.
class AdventureRulePanel : public Popup<AdventureRulePanel> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/AdventureRulePanel";

    void ScrollToTop();
    void Close() { CloseWithAnimation(); }

private:
    void OnCreate() override;

    Node* content = nullptr;
};

}  // namespace tuppo
