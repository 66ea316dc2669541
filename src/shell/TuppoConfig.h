#pragma once

#include <functional>
#include <optional>

#include "engine/base/Singleton.h"
#include "services/net/ConfigRecords.h"

namespace tuppo {

/// The game configuration that the server hands out: links, entry switches and filtered skins.
class TuppoConfig : public Singleton<TuppoConfig> {
public:
    /// Absent until the first reply or the defaults; the home screen opens only after one of them.
    std::optional<ConfigData> configData;

    /// An empty or unreadable payload is a failed load, which leaves `configData` as it was.
    void LoadConfigData(std::function<void(bool)> callback);
    void SetDefaultConfig();

    /// The match settings; all off and 0 when there are none.
    PvpConfigData Pvp() const;

private:
    void Apply(ConfigData config);
};

}  // namespace tuppo
