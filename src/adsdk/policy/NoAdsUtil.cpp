#include "adsdk/policy/NoAdsUtil.h"

#include <memory>

#include "activities/ZubActivityManager.h"
#include "shell/Constant.h"
#include "shell/TimeUtil.h"
#include "shell/home/HomePanel.h"
#include "shell/player/Stored.h"

namespace tuppo {
namespace {

/// Of all copies of the result, only the first call does anything.
std::function<void()> Once(std::function<void()> action) {
    if (!action) return {};
    return [pending = std::make_shared<std::function<void()>>(std::move(action))] {
        if (const auto run = std::exchange(*pending, {})) run();
    };
}

void RestartCountersOnNewDay() {
    const std::int64_t today = TimeUtil::GetTodayMidnight();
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
    if (count > 0 && threshold != 0 && count % threshold == 0) isShowNoAds = true;
}

void NoAdsUtil::CheckIsShowNoAds(std::function<void()> callBack, bool useItem) {
    // The home panel runs its callback at every close of the promotion, also at later ones.
    const auto continuation = Once(std::move(callBack));
    HomePanel::activityCloseCallback = continuation;
    RestartCountersOnNewDay();
    if (!ShowPromotionIfDue(useItem) && continuation) continuation();
}

bool NoAdsUtil::ShowPromotionIfDue(bool useItem) {
    if (!isShowNoAds) return false;
    ZubActivityManager& promotions = ZubActivityManager::Instance();
    promotions.showEnable = true;
    if (!useItem) return false;

    const bool ready = promotions.isAcivityConfigReady();
    if (ready) isShowNoAds = false;
    const bool shown = ready && promotions.ShowActivity(DisplaySource::FromProactiveDisplay);
    // The game is still running.
    promotions.showEnable = false;
    return shown;
}

}  // namespace tuppo
