/*
 * Keeps the switches in memory after the first read and writes the whole record back on each flip.
 */
#include "shell/player/SettingController.h"

#include <fmt/format.h>

#include <stdexcept>

#include "shell/player/Stored.h"

namespace tuppo {
namespace {

constexpr const char* kSettingKey = "Setting";

}  // namespace

const SettingData& SettingController::GetSetting() {
    if (!setting) setting = Stored::Load<SettingData>(kSettingKey, "m_Setting:");
    // Nothing readable was stored, so the defaults are saved at once and the next run finds a
    // record.
    if (!setting) Stored::Save(kSettingKey, setting.emplace());
    return *setting;
}

void SettingController::SwitchSetting(std::string_view name) {
    // Called for its effect: it fills the optional that is dereferenced below.
    GetSetting();
    bool* named = nullptr;
    ForEachField(*setting, [&](std::string_view field, bool& isOn) {
        if (field == name) named = &isOn;
    });
    if (!named) throw std::invalid_argument(fmt::format("there is no setting \"{}\"", name));
    *named = !*named;
    Stored::Save(kSettingKey, *setting);
}

}  // namespace tuppo
