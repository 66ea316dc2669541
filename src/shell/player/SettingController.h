#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Record.h"
#include "engine/base/Singleton.h"

namespace tuppo {

struct SettingData {
    /// Sound effects.
    bool voice = true;
    bool music = true;
    /// Vibration.
    bool shock = true;
    bool chat = true;
    RECORD_FIELDS(voice, music, shock, chat)
};

/// Holds the player's switches and stores them after every change.
class SettingController : public Singleton<SettingController> {
public:
    const SettingData& GetSetting();
    /// Flips the switch with that field name. An unknown name throws std::invalid_argument.
    void SwitchSetting(std::string_view name);

private:
    std::optional<SettingData> setting;
};

}  // namespace tuppo
