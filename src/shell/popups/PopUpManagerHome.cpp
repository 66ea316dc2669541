// The popup manager's facades for the popups of the home screen.
#include "modes/ranking/PopupPanel_CountryUser.h"
#include "shell/home/HomeOverviewPanel.h"
#include "shell/popups/PopupPanel_Ad.h"
#include "shell/popups/PopupPanel_IdCard.h"
#include "shell/popups/PopupPanel_Setting.h"
#include "shell/popups/PopupPanel_Skin.h"

namespace tuppo {

// Works only on a strip that already exists; without one, the call does nothing.
void PopUpManager::UpdateOverview() {
    if (HomeOverviewPanel* overview = HomeOverviewPanel::Existing()) overview->ShowContent();
}

void PopUpManager::ShowSetting(const std::string& type) {
    OpenInFront<PopupPanel_Setting>().ShowButton(type);
}

void PopUpManager::ShowMyCard() {
    GetPopup<PopupPanel_IdCard>(true).UpdatePageData();
}

// The panel is reused between openings, so its skin display is refreshed each time.
void PopUpManager::ShowChangeClothes() {
    GetPopup<PopupPanel_Skin>(true).refreshTuppoSkin();
}

// The same panel object serves every poster, so each call replaces the picture and the link of the
// one before.
void PopUpManager::ShowPopupAd(const Sprite& poster, const std::string& turnUrl) {
    GetPopup<PopupPanel_Ad>(true).setData(poster, turnUrl);
}

void PopUpManager::ShowCountryUser(const UserProfile& user, int rank) {
    GetPopup<PopupPanel_CountryUser>(true).Show(user, rank);
}

}  // namespace tuppo
