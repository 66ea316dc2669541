/*
 * Offers an item and sees the offer through to a report. Offer keeps the level, the item and the
 * callback and stops the play clock; a confirmation grants a free activity item at once or waits
 * for a video or a share. These endings pass through Hide, which restarts the clock and reports
 * the outcome after the panel has closed.
 */
#include "core/screen/OfferPanel.h"

#include "core/RewardOffer.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "services/analytics/Milestone.h"

namespace tuppo {

void OfferPanel::Offer(std::shared_ptr<GameData> level, GameItemType item, Callback callback) {
    gameData = std::move(level);
    targetItem = item;
    callBack = std::move(callback);
    Open();
    ShowBadge();
    ShowItem();
    ScaleIn(Part("contentRectTransform"));
    gameData->TimeStop();
}

void OfferPanel::ShowItem() {
    const std::string name = Name(targetItem);
    Part<Image>("icon").SetSprite("Textures/ItemIcon/itemIcon_" + name);
    Part<Text>("title").SetTerm("Item/" + name);
    Part<Text>("des").SetTerm("Item/des_" + name);
}

void OfferPanel::ShowBadge() {
    const bool free = Status() == GameItemStatus::Activity;
    Part("confirmIconActivity").SetActive(free);
    Part("shareIcon").SetActive(!free);
    if (free) return;

    // One icon serves both ways to pay, so it follows what is possible now: the video when one is
    // ready, else the share.
    const bool ready = RewardOffer::IsVideoReady();
    Part<Image>("shareIcon")
        .SetSprite(ready ? "Textures/CardIcon/confirm_adIcon" : "Textures/CardIcon/confirm_shareIcon");
    if (ready) RewardOffer::LogEvent("reward_btn_show", OfferScene(), true);
}

void OfferPanel::OnClickConfirm() {
    if (Status() == GameItemStatus::Activity) {
        gameData->AddActivityItem(targetItem);
        Hide(true);
    } else if (Status() == GameItemStatus::DontHave) {
        // Both answers are bound to this opening, so one that comes after the panel has closed
        // grants nothing.
        RewardOffer::VideoOrShare(RewardOffer::VideoFor(Name(targetItem)),
                                  thisOpening.Bind(std::bind_front(&OfferPanel::OnADResult, this)),
                                  thisOpening.Bind(std::bind_front(&OfferPanel::OnShareResult, this)));
    }
}

void OfferPanel::OnADResult(bool rewarded) {
    if (rewarded) {
        gameData->AddItem(targetItem);
        TrackMilestone(Milestone::VideoRewards);
        RewardOffer::LogEvent("reward_ad_complete", "scene_game");
    } else {
        RewardOffer::LogEvent("reward_btn_show", OfferScene(), RewardOffer::IsVideoReady());
    }
    Hide(rewarded);
    // In this event `which` is 1 for a video and 0 for a share.
    FireBaseEventHelper::Track(OutcomeEvent(), {{"result", rewarded ? 1 : 0}, {"which", 1}});
}

void OfferPanel::OnShareResult(ShareResult result, const std::string& target) {
    const bool shared = RewardOffer::Earns(result);
    if (shared) {
        Log::Debug("Share result: {}, selected app: {}", Name(result), target);
        gameData->AddItem(targetItem);
    }
    Hide(shared);
    FireBaseEventHelper::Track(OutcomeEvent(), {{"result", shared ? 1 : 0}, {"which", 0}});
}

void OfferPanel::Hide(bool result) {
    // A hidden panel has no offer to end, so the clock is left alone and nothing is reported.
    if (!GetNode().IsActive()) return;
    Close(Part("contentRectTransform"), [result, report = callBack] {
        if (report) report(result);
    });
    gameData->TimeContinue();
}

}  // namespace tuppo
