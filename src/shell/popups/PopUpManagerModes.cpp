/*
 * Opens the popups of the ranking, event, crazy and adventure modes. Apart from the crazy menu,
 * each panel is first shown and then told to refresh or reposition itself, because one object is
 * reused and would otherwise keep its earlier state. Methods that use OpenInFront also raise the
 * popup layer; those that use GetPopup leave its place among its siblings unchanged.
 */
#include "modes/adventure/AdventureFailPanel.h"
#include "modes/adventure/AdventureRulePanel.h"
#include "modes/adventure/AdventureSpecificationPanel.h"
#include "modes/adventure/AdventureSuccessPanel.h"
#include "modes/adventure/MyPrizePanel.h"
#include "modes/crazy/PopupPanel_CrazyMenu.h"
#include "modes/crazy/PopupPanel_CrazyRanking.h"
#include "modes/events/PopupPanel_Anniversary.h"
#include "modes/events/PopupPanel_Blindbox.h"
#include "modes/ranking/PopupPanel_Honor.h"
#include "modes/ranking/PopupPanel_Ranking.h"
#include "shell/popups/PopUpManager.h"

namespace tuppo {

void PopUpManager::ShowRanking() {
    auto& panel = GetPopup<PopupPanel_Ranking>(true);
    // The home strip is reloaded together with the ranking page.
    UpdateOverview();
    panel.UpdatePageData();
}

void PopUpManager::ShowHonorRank(int openType) {
    GetPopup<PopupPanel_Honor>(true).Show(openType);
}

void PopUpManager::ShowAnniversary() {
    GetPopup<PopupPanel_Anniversary>(true).UpdatePageData();
}

void PopUpManager::ShowBlindbox() {
    GetPopup<PopupPanel_Blindbox>(true).UpdatePageData();
}

void PopUpManager::ShowCrazyRanking() {
    OpenInFront<PopupPanel_CrazyRanking>().UpdatePageData();
}

void PopUpManager::ShowCrazyMenu() {
    OpenInFront<PopupPanel_CrazyMenu>();
}

void PopUpManager::StartAdventureSpecificationPanel(int mode) {
    OpenInFront<AdventureSpecificationPanel>().RefreshMode(mode);
}

void PopUpManager::ShowAdventureSuccess(const std::string& prizeId) {
    OpenInFront<AdventureSuccessPanel>().RefreshUI(prizeId);
}

void PopUpManager::ShowAdventureFail() {
    OpenInFront<AdventureFailPanel>().RefreshUI();
}

void PopUpManager::ShowMyPrizePanel() {
    OpenInFront<MyPrizePanel>().RefreshMyPrize();
}

// Without the scroll call, a reused panel could reopen where the last reader left it.
void PopUpManager::ShowAdventureRulePanel() {
    OpenInFront<AdventureRulePanel>().ScrollToTop();
}

}  // namespace tuppo
