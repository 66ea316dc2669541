/*
 * Keeps a pointer to the shared setting record instead of a copy, so each press obeys the voice
 * switch as it stands at that moment.
 */
#include "shell/widgets/ClickButton.h"

#include "engine/template/ComponentRegistry.h"
#include "shell/audio/AudioController.h"
#include "shell/player/SettingController.h"

namespace tuppo {

REGISTER_COMPONENT(ClickButton)

void ClickButton::OnCreate() {
    Button::OnCreate();
    setting = &SettingController::Instance().GetSetting();
}

void ClickButton::OnPress() {
    Button::OnPress();
    if (setting->voice) AudioController::Instance().PlayEffectsAudio(AudioType::CLICK);
}

}  // namespace tuppo
