#pragma once

#include <string>

#include "shell/player/SettingController.h"
#include "shell/popups/Popup.h"

namespace tuppo {

/// The player's switches, with the links at home and the give-up button in a game.
class PopupPanel_Setting : public Popup<PopupPanel_Setting> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/PopupSettingPanel";

    /// `type` is "home", or anything else for a game.
    void ShowButton(const std::string& type);
    /// Flips the switch of that name.
    void ChangeSetting(const std::string& type);
    void ShowPrivacy();
    void Giveup();
    void CloseSetting();
    void ShowGameCircle();

private:
    void OnCreate() override;
    void ShowSwitches();
    Node& Content(const std::string& path) const { return GetNode().At("Content/" + path); }

    SettingData setting;
    Sprite iconOn;
    Sprite iconOff;
    std::string parentPage = "home";
};

}  // namespace tuppo
