/*
 * Runs the settings popup for two places, told apart by parentPage: the home screen and a game.
 * ShowButton stores the place and shows the matching nodes; ChangeSetting and Giveup later read it
 * to pick the music and the give-up popup. The switches live in SettingController, and this class
 * keeps a copy that ShowSwitches renews before it draws the icons.
 */
#include "shell/popups/PopupPanel_Setting.h"

#include <fmt/format.h>

#include "adsdk/policy/AdsInterface.h"
#include "core/GameController.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Settings.h"
#include "shell/GameHelper.h"
#include "shell/Links.h"
#include "shell/audio/AudioController.h"
#include "shell/player/UserDataController.h"

namespace tuppo {
namespace {

/// Long enough for the popup to close.
constexpr double kMatchGiveUpDelay = 0.35;

// Each name serves both as the node's folder under Content and as the key for SwitchSetting, so
// "voice" means the node Content/voice/Switch and the member voice. A new switch needs its node in
// the template too.
const std::pair<std::string, bool SettingData::*> kSwitches[] = {{"voice", &SettingData::voice},
                                                                 {"music", &SettingData::music},
                                                                 {"shock", &SettingData::shock},
                                                                 {"chat", &SettingData::chat}};

}  // namespace

REGISTER_COMPONENT(PopupPanel_Setting, ShowPrivacy, Giveup, CloseSetting, ShowGameCircle)

void PopupPanel_Setting::OnCreate() {
    iconOn = Sprite::Load("Textures/PopupPanel/pop-setting-on");
    iconOff = Sprite::Load("Textures/PopupPanel/pop-setting-off");
    ShowSwitches();
    for (const auto& [name, value] : kSwitches)
        Content(name + "/Switch").Get<Button>().OnTap("ChangeSetting", *this, [this, name] {
            ChangeSetting(name);
        });
    Content("Info").Get<Text>().SetText(
        fmt::format("UID:{} | {}:v{}", UserDataController::Instance().GetUserInfo().id,
                    GameHelper::GetTranslation("Setting/Version"), GameHelper::GetAppVersion()));
    Content("UserAgreement").Get<Button>().OnTap("OpenTerms", *this, [] {
        OpenLink(Settings::Current().termsUrl);
    });
    Content("PrivacyAgreement").Get<Button>().OnTap("OpenPrivacy", *this, [] {
        OpenLink(Settings::Current().privacyUrl);
    });
}

void PopupPanel_Setting::ShowSwitches() {
    // A copy, so it goes stale with a flip and has to be taken again before the icons are chosen.
    setting = SettingController::Instance().GetSetting();
    for (const auto& [name, value] : kSwitches)
        Content(name + "/Switch").Get<Image>().SetSprite(setting.*value ? iconOn : iconOff);
}

void PopupPanel_Setting::ShowButton(const std::string& type) {
    parentPage = type;
    const bool atHome = type == "home";
    Content("Button").SetActive(!atHome);
    for (const char* name : {"Info", "UserAgreement", "PrivacyAgreement", "GameCircle"})
        Content(name).SetActive(atHome);
    Content("ButtonPrivacy").SetActive(atHome && AdsInterface::CanShowPrivacy());
}

void PopupPanel_Setting::ChangeSetting(const std::string& type) {
    SettingController::Instance().SwitchSetting(type);
    ShowSwitches();
    // ShowSwitches has just renewed the copy, so setting.music below is the value after the flip.
    // The other switches have nothing to start or stop here.
    if (type != "music") return;
    if (!setting.music) return AudioController::Instance().StopBgmAudio();
    AudioController::Instance().PlayBgmAudio(parentPage == "home" ? BgmType::HOME : BgmType::GAME);
}

void PopupPanel_Setting::ShowPrivacy() {
    Log::Debug("show privacy");
    AdsInterface::ShowConsentFlow();
}

void PopupPanel_Setting::Giveup() {
    CloseWithAnimation();
    GameController& game = GameController::Instance();
    // Only a PVP game is given up straight from here, after the popup's closing time; the other
    // modes open a popup of their own.
    if (game.gameMode == Mode::PVP) {
        Timer::After(*this, kMatchGiveUpDelay, [&game] { game.GiveUp(); });
    } else if (game.IsLv3Game()) {
        PopUpManager::Instance().ShowGiveupLv3();
    } else {
        PopUpManager::Instance().ShowGiveup(parentPage);
    }
}

void PopupPanel_Setting::CloseSetting() {
    Log::Debug("close Setting");
    CloseWithAnimation();
}

void PopupPanel_Setting::ShowGameCircle() {
    Log::Debug("give up challenge");
    OpenLink(Settings::Current().chatUrl);
    CloseWithAnimation();
}

}  // namespace tuppo
