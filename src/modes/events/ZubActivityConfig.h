#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Singleton.h"
#include "services/net/ConfigRecords.h"

namespace tuppo {

/// The time-limited events that the game server announces.
///
/// The pointers it gives are null for what is absent, and last only until the next load.
class ZubActivityConfig : public Singleton<ZubActivityConfig> {
public:
    std::optional<ActivityConfigData> configData;

    /// A failed request or an unreadable reply keeps the configuration; `done` hears whether a reply came.
    void LoadConfigData(std::function<void(bool)> done);
    void SetupConfigData(const std::string& json);

    ActivityConfigItem* CrazyThird();
    ActivityConfigItem* CrazyThirdRank();
    /// The event exists and has not ended by the server's clock.
    static bool IsRunning(const ActivityConfigItem* event);

    const AnniversaryInfo* Anniversary() const;
    bool IsAnniversaryOn() const;

    /// Blind-box cards lie on the table, and the configuration is reloaded between the daily levels.
    bool AreBlindBoxCardsOn() const;
    const BlindboxLayerData* BlindBoxLayers() const;
    /// The party's visible side: its button, dialogs, upload and skin.
    bool IsBlindBoxSpecialOn() const;
    const BlindboxSpecial* BlindBoxSpecial() const;

private:
    ActivityConfigItem* FirstOfType(std::string_view type);
    const BlindboxCondition* Condition() const;
};

}  // namespace tuppo
