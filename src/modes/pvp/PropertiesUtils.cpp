/*
 * Resets the daily collection count by comparing a stored day stamp with today's midnight.
 */
#include "modes/pvp/PropertiesUtils.h"

#include "engine/base/Log.h"
#include "engine/store/Prefs.h"
#include "shell/TimeUtil.h"

namespace tuppo {
namespace {

constexpr const char* kStampKey = "CollectSplinterTime";
constexpr const char* kCountKey = "CollectSplinterCount";

}  // namespace

void PropertiesUtils::CheckResetPvpCollectCount() {
    const std::string stamp = Prefs::GetString(kStampKey);
    Log::Debug("ResetPvpCollectCount time：{}", stamp);
    const std::string today = std::to_string(TimeUtil::GetTodayMidnight());
    // Any difference counts as a new day, so a clock set back to an earlier day also resets the
    // count.
    if (stamp == today) return;
    Prefs::SetString(kStampKey, today);
    Prefs::DeleteKey(kCountKey);
    Prefs::Save();
}

}  // namespace tuppo
