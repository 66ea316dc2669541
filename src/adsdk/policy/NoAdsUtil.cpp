/*
 * Counts losses and video offers in stored counters and sets isShowNoAds whenever a count reaches
 * a multiple of its threshold. CheckIsShowNoAds later reads that flag, and either shows the
 * promotion or lets the offer continue at once.
 */
#include "adsdk/policy/NoAdsUtil.h"

#include "activities/ZubActivityManager.h"
#include "shell/Constant.h"
#include "shell/TimeUtil.h"
#include "shell/home/HomePanel.h"
#include "shell/player/Stored.h"

namespace tuppo {
namespace {

void RestartCountersOnNewDay() {
    const std::int64_t today = TimeUtil::GetTodayMidnight();
    // The stamp is the midnight of the last reset, so the counters are deleted at the first check
    // of each day and kept for the rest of it.
    if (Stored::Stamp(Constant::LastShowNoAdsTime) == today) return;
    Log::Debug("ShowAds Delete Cache Count");
    Prefs::DeleteKey(Constant::ShowAdsCount);
    Prefs::DeleteKey(Constant::GameFailCount);
    Stored::SetStamp(Constant::LastShowNoAdsTime, today);
}

}  // namespace

void NoAdsUtil::AddGameFailCount() {
    Count(Constant::GameFailCount, Constant::ShowNoAdsGameFailCount);
}

void NoAdsUtil::AddShowAdCount() {
    Count(Constant::ShowAdsCount, Constant::ShowNoAdsVideoCount);
}

void NoAdsUtil::Count(const char* key, std::int64_t threshold) {
    const int count = Stored::Increment(key);
    // A threshold of 3 sets the flag at counts 3, 6 and 9. A threshold of 0 turns the rule off,
    // and testing it first avoids a division by zero.
    if (count > 0 && threshold != 0 && count % threshold == 0) isShowNoAds = true;
}

void NoAdsUtil::CheckIsShowNoAds(std::function<void()> callBack, bool useItem) {
    // Stored before the promotion is tried, so it is already in place when the promotion closes.
    HomePanel::activityCloseCallback = std::move(callBack);
    RestartCountersOnNewDay();
    if (ShowPromotionIfDue(useItem)) return;
    // Taken back, or the next close of the promotion would run it again.
    if (const auto continuation = std::exchange(HomePanel::activityCloseCallback, {})) continuation();
}

bool NoAdsUtil::ShowPromotionIfDue(bool useItem) {
    if (!isShowNoAds) return false;
    ZubActivityManager& promotions = ZubActivityManager::Instance();
    promotions.showEnable = true;
    if (!useItem) return false;

    const bool ready = promotions.isAcivityConfigReady();
    // Cleared only when the configuration is ready; otherwise the promotion stays due and the next
    // offer tries again.
    if (ready) isShowNoAds = false;
    const bool shown = ready && promotions.ShowActivity(DisplaySource::FromProactiveDisplay);
    // The game is still running.
    promotions.showEnable = false;
    return shown;
}

}  // namespace tuppo
