#pragma once

#include <map>
#include <optional>
#include <string>

#include "adsdk/policy/AdsInterface.h"
#include "engine/base/Singleton.h"

namespace tuppo {

/// One rewarded-video placement.
struct AdsPlacementInfo {
    std::string PlacementId;
    std::string GotRewardCode;
    std::string AdsSceneFlag;
    AdsInterface::EndCallback AdsEndCallback;
};

/// The game's entry to rewarded videos. No video is ready until the SDK has started. Main thread.
class AdsController : public Singleton<AdsController> {
public:
    enum class AdsPlacement { Default = -1, Ad = 0 };
    enum class AdsTrackEvent { EventBtnShow, EventBtnClick, EventAdShow, EventAdComplete };

    /// The same object as Instance().
    static AdsController& Instacne_;

    /// Starts the SDK, loads the ads and reports their revenue from then on. Called once a run.
    void InitAdsData(bool debugMode, bool isTestMode);

    bool AdIsVailable(AdsPlacement placement, AdsType type);
    /// The rewarded video's id, whatever the placement.
    std::string GetPlacementId(AdsPlacement placement) const;
    /// True when a show began; `endCallback` then learns at the close whether the reward was earned.
    /// The close is seconds away, so Bind the callback to its owner.
    bool ShowAds(AdsPlacement placement, AdsInterface::EndCallback endCallback, AdsType type);
    void NoAvailableAds() {}

private:
    friend class Singleton<AdsController>;
    AdsController();

    AdsPlacementInfo* Find(AdsPlacement placement);
    void LoadRewardVideo();
    void GeneralAdsEndCallback(bool hasReward);
    void LogTrackInfo(AdsTrackEvent event);

    AdsInterface AdsClientObj_;
    std::map<AdsPlacement, AdsPlacementInfo> RewardVideoAdsInfoDic_;
    std::optional<std::map<AdsTrackEvent, std::string>> AdsTrackDic_;
    AdsPlacement ShowingAdsPlacement_ = AdsPlacement::Default;
};

using AdsPlacement = AdsController::AdsPlacement;

}  // namespace tuppo
