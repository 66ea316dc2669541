#pragma once

#include <functional>
#include <optional>

#include "engine/base/Singleton.h"
#include "services/net/ConfigRecords.h"

namespace tuppo {

/// The server's app configuration, which carries the daily maps.
class ZubAppConfig : public Singleton<ZubAppConfig> {
public:
    std::optional<AppConfigData> ConfigData;

    /// `callback` hears whether a reply came, readable or not.
    void LoadConfigData(std::function<void(bool)> callback);
    /// The item that holds the daily maps; null when there is none. It lasts until the next load.
    const AppConfigItem* MapData() const;
};

}  // namespace tuppo
