/*
 * Decides between a rewarded video and a share, and logs the reward events. Readiness is asked at
 * the moment of the offer, and just one of the two ways is then taken, so only that way's callback
 * is used.
 */
#include "core/RewardOffer.h"

#include "adsdk/policy/AdEvents.h"
#include "adsdk/policy/AdsController.h"
#include "core/GameController.h"
#include "core/board/GameData.h"
#include "services/analytics/FirebaseManager.h"

namespace tuppo {

bool RewardOffer::IsVideoReady() {
    return AdsController::Instance().AdIsVailable(AdsPlacement::Ad, AdsType::RewardVideo);
}

void RewardOffer::VideoOrShare(const ShowVideo& showVideo, Answer onADResult, ShareCallback onShareResult) {
    if (IsVideoReady()) {
        showVideo(std::move(onADResult));
    } else {
        GameController::Instance().Share(std::move(onShareResult));
    }
}

// The answer is copied into both ways, and a share's result is first turned into earned or not by
// Earns.
void RewardOffer::VideoOrShare(const ShowVideo& showVideo, const Answer& answer) {
    VideoOrShare(showVideo, answer,
                 [answer](ShareResult result, const std::string&) { answer(Earns(result)); });
}

RewardOffer::ShowVideo RewardOffer::VideoFor(std::string scene) {
    return [scene = std::move(scene)](Answer answer) {
        GameController::Instance().ShowAD(std::move(answer), scene);
    };
}

void RewardOffer::LogEvent(const std::string& name, const std::string& scene, std::optional<bool> ready) {
    Json parameters = Json::object();
    // Left out when the caller gives no readiness, which keeps "unknown" apart from 0, "not
    // ready".
    if (ready) parameters["ad_ready"] = *ready ? 1 : 0;
    parameters["scene"] = scene;
    // Counted from 1, so level index 2 is sent as 3, and 0 means that no level exists.
    parameters["level_id"] = GameData::usingGame ? GameData::usingGame->level + 1 : 0;
    parameters["pl_id"] = AdsController::Instance().GetPlacementId(AdsPlacement::Ad);
    parameters["format"] = static_cast<int>(AdFormat::RewardedVideo);
    FirebaseManager::Instance().UploadFirebase(name, parameters);
}

}  // namespace tuppo
