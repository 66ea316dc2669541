/*
 * Shows the crazy-third menu with the number of successful players, taken from CrazyThirdManager
 * without a request of its own.
 */
#include "modes/crazy/PopupPanel_CrazyMenu.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "modes/crazy/CrazyThirdManager.h"
#include "shell/GameHelper.h"

namespace tuppo {

REGISTER_COMPONENT(PopupPanel_CrazyMenu, CloseMenu)

void PopupPanel_CrazyMenu::OnCreate() {
    countTxt = &Part<Text>("countTxt");
    dlgRect = &Part("dlgRect");
}

void PopupPanel_CrazyMenu::OnStart() {
    const auto& challenge = CrazyThirdManager::Instance();
    // The total is 0 until a start has been registered, and is hidden when the event is not
    // running.
    countTxt->GetNode().SetActive(challenge.IsInActivity());
    countTxt->SetText(FillPlaceholders(GameHelper::GetTranslation("CrazyMenu/menu_User2"),
                                       {{"{0}", std::to_string(challenge.TotalSuccessCount)}}));
    // Comes after the text is set, because the new text can change the size.
    dlgRect->RebuildLayout();
}

void PopupPanel_CrazyMenu::CloseMenu() {
    Log::Debug("close Menu");
    CloseWithAnimation();
}

}  // namespace tuppo
