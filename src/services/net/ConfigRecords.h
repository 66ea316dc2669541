#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Record.h"

// The three configurations that the game server hands out. Times are Unix milliseconds.
namespace tuppo {

struct PvpConfigData {
    /// The start of the match season.
    std::int64_t pvpEffectiveTime = 0;
    /// The home screen shows the entry.
    bool pvpEntry = false;
    /// Matches can be played.
    bool pvpPlayEntry = false;
    RECORD_FIELDS(pvpEffectiveTime, pvpEntry, pvpPlayEntry)
};

struct ConfigData {
    /// The share link, for each platform.
    std::string android;
    std::string ios;
    /// The home poster's picture, and the link that it opens.
    std::string url;
    std::string shareUrl;
    bool banner = false;
    bool slot = false;
    /// The home screen shows the adventure entry.
    bool activityEntry = false;
    std::optional<PvpConfigData> pvpConfig;
    /// Skins kept out of the chooser and the prize pool.
    std::vector<int> filterSkinArr;
    RECORD_FIELDS(android, ios, url, shareUrl, banner, slot, activityEntry, pvpConfig, filterSkinArr)
};

struct ActivityConfigItem {
    std::int64_t startTime = 0;
    std::int64_t endTime = 0;
    std::string uid;
    std::string type;
    int status = 0;
    std::optional<OrderedMap<Json>> activityData;
    RECORD_FIELDS(startTime, endTime, uid, type, status, activityData)
};

/// An event's switch and its local dates, written "yyyyMMdd". The end date is the first day after it.
struct EventWindow {
    bool activityEnter = false;
    std::string startDate;
    std::string endDate;
    RECORD_FIELDS(activityEnter, startDate, endDate)

    /// That day at 00:00; nothing for a missing or malformed date.
    static std::optional<DateTime> ReadDate(std::string_view text);
    /// The date at 00:00; the present moment when there is no readable date.
    DateTime startDateTime() const;
    DateTime endDateTime() const;
};

using AnniversaryInfo = EventWindow;
using BlindboxSpecial = EventWindow;

struct BlindboxLayerData {
    int dataTypeA = 0;
    int dataTypeB = 0;
    int dataTypeC = 0;
    int dataTypeMustA = 0;
    int dataTypeMustB = 0;
    int dataTypeSpecial = 0;
    RECORD_FIELDS(dataTypeA, dataTypeB, dataTypeC, dataTypeMustA, dataTypeMustB, dataTypeSpecial)
};

struct BlindboxCondition {
    std::optional<BlindboxLayerData> dataLayer;
    std::optional<BlindboxSpecial> special;
    RECORD_FIELDS(dataLayer, special)
};

struct BlindBoxInfo {
    bool activityEnter = false;
    std::string startDate;
    std::string endDate;
    std::optional<BlindboxCondition> conditionConfig;
    RECORD_FIELDS(activityEnter, startDate, endDate, conditionConfig)
};

struct ActivityConfigData {
    std::vector<ActivityConfigItem> l;
    std::optional<AnniversaryInfo> oneYear;
    std::optional<BlindBoxInfo> blindBoxParty;
    RECORD_FIELDS(l, oneYear, blindBoxParty)
};

struct AppConfigItem {
    int mapVersion = 0;
    std::string type;
    std::string content;
    RECORD_FIELDS(mapVersion, type, content)
};

struct AppConfigData {
    std::vector<AppConfigItem> l;
    RECORD_FIELDS(l)
};

}  // namespace tuppo
