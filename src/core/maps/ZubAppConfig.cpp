/*
 * Loads the app configuration into ConfigData through the shared loader, and finds the daily maps
 * in it by their item's type.
 */
#include "core/maps/ZubAppConfig.h"

#include <algorithm>

#include "services/net/ConfigLoader.h"
#include "services/net/NetRequest.h"

namespace tuppo {

void ZubAppConfig::LoadConfigData(std::function<void(bool)> callback) {
    LoadConfig(
        "app config", NetRequest::RequestMapData2,
        [this](const std::string& payload) { ReadConfig(payload, ConfigData); }, std::move(callback));
}

const AppConfigItem* ZubAppConfig::MapData() const {
    if (!ConfigData) return nullptr;
    // If several items have this type, the first one counts.
    const auto found = std::ranges::find(ConfigData->l, "map", &AppConfigItem::type);
    return found == ConfigData->l.end() ? nullptr : &*found;
}

}  // namespace tuppo
