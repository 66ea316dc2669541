#include "modes/crazy/PopupPanel_CrazyMenu.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "shell/GameHelper.h"

namespace tuppo {

REGISTER_COMPONENT(PopupPanel_CrazyMenu, CloseMenu)

void PopupPanel_CrazyMenu::OnCreate() {
    countTxt = &Part<Text>("countTxt");
    dlgRect = &Part("dlgRect");
}

void PopupPanel_CrazyMenu::OnStart() {
    // SEAM(modes): the count of passes, which the modes side connects itself.
    dlgRect->RebuildLayout();
}

void PopupPanel_CrazyMenu::CloseMenu() {
    Log::Debug("close Menu");
    CloseWithAnimation();
}

}  // namespace tuppo
