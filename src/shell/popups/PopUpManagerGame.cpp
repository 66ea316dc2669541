/*
 * Opens the two give-up popups: one refreshes its page data, the other is only brought to the
 * front.
 */
#include "core/screen/PopupPanel_CrazyGiveup.h"
#include "core/screen/PopupPanel_Giveup.h"
#include "shell/popups/PopUpManager.h"

namespace tuppo {

void PopUpManager::ShowGiveup(const std::string& /*type*/) {
    GetPopup<PopupPanel_Giveup>(true).UpdatePageData();
}

void PopUpManager::ShowGiveupLv3() {
    OpenInFront<PopupPanel_CrazyGiveup>();
}

}  // namespace tuppo
