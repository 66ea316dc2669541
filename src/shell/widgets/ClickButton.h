#pragma once

#include "engine/ui/Button.h"

namespace tuppo {

struct SettingData;

/// A button that clicks when pressed, while the player's sound switch is on.
class ClickButton : public Button {
public:
    void OnPress() override;

protected:
    void OnCreate() override;

private:
    /// The very record that the settings popup changes.
    const SettingData* setting = nullptr;
};

}  // namespace tuppo
