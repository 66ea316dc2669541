/*
 * Runs rewarded videos by placement on top of AdsInterface. InitAdsData fills in the placement
 * from the settings and starts the SDK, whose success callback requests the first video. ShowAds
 * keeps the caller's callback with the placement and remembers which placement is showing; at the
 * close, GeneralAdsEndCallback uses that to find the callback, log the outcome and answer the
 * caller. Revenue takes a separate path, from the SDK's listener to Adjust.
 */
#include "adsdk/policy/AdsController.h"

#include "adsdk/OnMainThread.h"
#include "adsdk/bridge/android/ZubTerSDKKelvoPlugin.h"
#include "adsdk/policy/AdEvents.h"
#include "platform/Settings.h"
#include "services/analytics/AdjustSDKHelper.h"

namespace tuppo {

namespace {

/// The state of a placement at one of its tracking points.
struct AdsTrackInfo {
    // Marks readiness that was not asked for; ToString then omits "ad_ready", which keeps it apart
    // from a 0 for "not ready".
    static constexpr int kNotSet = -1;

    int ad_ready = kNotSet;
    std::string scene;
    std::string pl_id;
    int format = static_cast<int>(AdFormat::RewardedVideo);

    std::string ToString() const {
        Json json = Json::object();
        if (ad_ready != kNotSet) json["ad_ready"] = ad_ready;
        if (!scene.empty()) json["scene"] = scene;
        json["pl_id"] = pl_id;
        json["format"] = format;
        return JsonText(json);
    }
};

// An absent entity is dropped. Otherwise the same amount goes to Adjust twice, once as ad revenue
// with its network, unit and placement, and once as the impression revenue event, so the two must
// not be added together.
void ReportRevenue(const std::optional<ZubSDK::ZubAdRevenueEntity>& entity) {
    if (!entity) return;
    const std::string currency = entity->getCurrency().value_or("");
    AdjustSDKHelper::TrackAdRevenue({.source = "applovin_max_sdk",
                                     .revenue = entity->getRevenue(),
                                     .currency = currency,
                                     .network = entity->getAdNetwork().value_or(""),
                                     .unit = entity->getAdNetwrokUnitId().value_or(""),
                                     .placement = entity->getPlacementId().value_or("")});
    AdjustSDKHelper::TrackWithRevenue(AdjustSDKHelper::AD_IMPRESSION_REVENUE, entity->getRevenue(), currency);
}

}  // namespace

// Binding this reference calls Instance() during static initialization, so the constructor must
// not depend on settings or on other files' static objects.
AdsController& AdsController::Instacne_ = Instance();

AdsController::AdsController() {
    // The operator[] creates the map's single entry. Find therefore returns null for
    // AdsPlacement::Default, and callers have to check for that.
    RewardVideoAdsInfoDic_[AdsPlacement::Ad].AdsSceneFlag = "scene_record_reset";
}

void AdsController::InitAdsData(bool debugMode, bool isTestMode) {
    Log::Debug("InitAdsData");
    // The controller is made before the program has read its settings.
    Find(AdsPlacement::Ad)->PlacementId = GetPlacementId(AdsPlacement::Ad);
    Find(AdsPlacement::Ad)->GotRewardCode = Settings::Current().rewardedRewardCode;

    AdsInterface::InitAdsSDK(
        debugMode, isTestMode, [this] { LoadRewardVideo(); }, nullptr);
    // LogTrackInfo dereferences this map without a check, so it has to be filled before a video
    // can close.
    if (!AdsTrackDic_) {
        AdsTrackDic_ = {{AdsTrackEvent::EventBtnShow, "reward_btn_show"},
                        {AdsTrackEvent::EventBtnClick, "reward_btn_click"},
                        {AdsTrackEvent::EventAdShow, "reward_ad_show"},
                        {AdsTrackEvent::EventAdComplete, "reward_ad_complete"}};
    }
    ZubSDK::Android::ZubTerSDKKelvoPlugin::GetInstance().RegisterAdRevenueListener(
        ZubSDK::OnMainThread(ReportRevenue));
}

void AdsController::LoadRewardVideo() {
    if (!AdsClientObj_.LoadAdsResources(AdsType::RewardVideo, GetPlacementId(AdsPlacement::Ad)))
        Log::Debug("LoadAdsResources failed");
}

// An unknown placement answers false without asking the client.
bool AdsController::AdIsVailable(AdsPlacement placement, AdsType type) {
    const AdsPlacementInfo* info = Find(placement);
    return info && AdsClientObj_.AdIsVailable(type, info->PlacementId);
}

std::string AdsController::GetPlacementId(AdsPlacement) const {
    return Settings::Current().rewardedPlacementId;
}

bool AdsController::ShowAds(AdsPlacement placement, AdsInterface::EndCallback endCallback, AdsType type) {
    AdsPlacementInfo* info = Find(placement);
    if (type != AdsType::RewardVideo || !info) return false;
    info->AdsEndCallback = std::move(endCallback);
    // The client's end callback carries only hasReward, so the placement has to be recorded before
    // the show starts.
    ShowingAdsPlacement_ = placement;
    if (info->PlacementId.empty()) return false;
    return AdsClientObj_.ShowAds(type, info->PlacementId,
                                 [this](bool hasReward) { GeneralAdsEndCallback(hasReward); });
}

AdsPlacementInfo* AdsController::Find(AdsPlacement placement) {
    const auto found = RewardVideoAdsInfoDic_.find(placement);
    return found == RewardVideoAdsInfoDic_.end() ? nullptr : &found->second;
}

// With a reward, this logs "reward_ad_complete", then "reward_btn_show", and calls back with true.
// Without one, it logs only "reward_btn_show" and calls back with false.
void AdsController::GeneralAdsEndCallback(bool hasReward) {
    AdsPlacementInfo* info = Find(ShowingAdsPlacement_);
    if (!info) return;
    if (hasReward) LogTrackInfo(AdsTrackEvent::EventAdComplete);
    LogTrackInfo(AdsTrackEvent::EventBtnShow);
    // Taken out first, since the callback may ask for the next video and so replace itself.
    if (const auto callback = std::exchange(info->AdsEndCallback, nullptr)) callback(hasReward);
}

// For the log only: the callers send these events themselves, with the scene of their own offer.
void AdsController::LogTrackInfo(AdsTrackEvent event) {
    // Relies on the caller having checked that the showing placement exists.
    const AdsPlacementInfo& info = *Find(ShowingAdsPlacement_);
    AdsTrackInfo track{.scene = info.AdsSceneFlag, .pl_id = info.PlacementId};
    // Readiness matters only for the button events. A completed video keeps kNotSet, so its logged
    // JSON has the scene, the id and format 3 but no "ad_ready".
    if (event == AdsTrackEvent::EventBtnShow || event == AdsTrackEvent::EventBtnClick)
        track.ad_ready = AdIsVailable(ShowingAdsPlacement_, AdsType::RewardVideo) ? 1 : 0;
    Log::Debug("AdsTrackInfo {} {}", AdsTrackDic_->at(event), track.ToString());
}

}  // namespace tuppo
