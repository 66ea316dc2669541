#pragma once

#include "shell/popups/Popup.h"

namespace tuppo {

class Text;

/// The recipes of the crazy-third level, and how many players had passed it when this first opened.
class PopupPanel_CrazyMenu : public Popup<PopupPanel_CrazyMenu> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/PopupCrazyMenuPanel";

    void CloseMenu();

private:
    void OnCreate() override;
    void OnStart() override;

    Text* countTxt = nullptr;
    Node* dlgRect = nullptr;
};

}  // namespace tuppo
