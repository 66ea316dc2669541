/*
 * Turns the stored win counts into the collection bar and hands out the prize skin once six wins
 * are reached. AddWin only writes to the store. UpdateProgress reads the count back, picks the
 * skin and redraws, and GetTuppoSkin later claims on the count and skin that the last update left
 * behind. Both call RefreshAnimState, which works out the prize's look from that count and from
 * whether the skin is owned.
 */
#include "modes/pvp/PvpProgress.h"

#include <fmt/format.h>

#include "engine/store/Prefs.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "modes/pvp/PvpCommon.h"
#include "modes/pvp/PvpPanel.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "shell/Constant.h"
#include "shell/TimeUtil.h"
#include "shell/player/SkinController.h"
#include "shell/player/Stored.h"
#include "shell/player/UserDataController.h"
#include "shell/popups/PopUpManager.h"

namespace tuppo {
namespace {

constexpr int kWinsForPrize = 6;
// Six wins fill the bar to 0.99.
constexpr float kFillPerWin = 0.165F;
constexpr int kFirstLimitedSkin = 26;
constexpr int kFriendSkin = 33;
constexpr float kGrowSeconds = 1;
constexpr float kBounceHeight = 20;
constexpr float kBounceSeconds = 0.5F;

}  // namespace

REGISTER_COMPONENT(PvpProgress, GetTuppoSkin)

void PvpProgress::OnCreate() {
    progressSlider = &Part<Slider>("progressSlider");
    splinter = &Part<Image>("splinter");
    prizeTuppo = &Part<Image>("prizeTuppo");
    sun = &Part("sun");
    star = &Part("star");
    hint = &Part<Text>("hint");
    count = &Part<Text>("count");
}

void PvpProgress::AddWin(bool isInvite) {
    if (isInvite) {
        Stored::Increment(Constant::PVP_INVITE_WIN);
    } else {
        const char* key = Constant::PVP_INVITE_TODAY_SPLINTER;
        Stored::SetTodayCount(key, Stored::TodayCount(key) + 1);
    }
}

void PvpProgress::UpdateProgress(bool isInvite, bool isSuccess) {
    _isInvite = isInvite;
    if (isInvite) {
        _prizeCount = Prefs::GetInt(Constant::PVP_INVITE_WIN);
        _prizeSkinId = kFriendSkin;
    } else {
        _prizeCount = Stored::TodayCount(Constant::PVP_INVITE_TODAY_SPLINTER);
        if (_prizeCount == 0) Stored::SetTodayCount(Constant::PVP_INVITE_TODAY_SPLINTER, 0);
        // A GetPvpDate of 2 gives skin 28.
        _prizeSkinId = kFirstLimitedSkin + TimeUtil::GetPvpDate();
    }

    const auto wins = static_cast<float>(_prizeCount);
    ShowTuppo(*prizeTuppo, _prizeSkinId);
    // The label stops at 6/6, while _prizeCount can go higher, so claims test for at least six.
    count->SetText(fmt::format("{}/{}", std::min(_prizeCount, kWinsForPrize), kWinsForPrize));
    ShowWins(wins);
    RefreshAnimState();

    // A growth still running from the last update would overwrite the new value. With four wins
    // stored, the bar grows from 0.495 to 0.66, so a new win has to be stored before this call.
    growing.Kill();
    if (isSuccess)
        growing = Tween::Value(GetNode(), wins - 1, wins, kGrowSeconds, [this](float now) { ShowWins(now); });
}

void PvpProgress::GetTuppoSkin() {
    // Ownership is read afresh, so a second tap neither adds nor announces the skin again.
    if (_prizeCount >= kWinsForPrize && !IsPrizeOwned()) {
        FireBaseEventHelper::Track(_isInvite ? "GetFriendSkin" : "GetLimitedSkin");
        SkinController::Instance().AddNewSkin(_prizeSkinId);
        UserDataController::Instance().SetUserSkin(_prizeSkinId);
        PopUpManager::Instance().ShowPvpGetSkinPanel(_prizeSkinId);
        if (PvpPanel* screen = PvpPanel::Existing()) screen->OnSkinClaimed();
    }
    RefreshAnimState();
}

void PvpProgress::ShowWins(float wins) {
    progressSlider->SetValue(wins * kFillPerWin);
}

void PvpProgress::RefreshAnimState() {
    const bool owned = IsPrizeOwned();
    const bool claimable = !owned && _prizeCount >= kWinsForPrize;
    splinter->SetSprite(owned || claimable ? "Textures/Pvp/bg-pvp-success-splinter"
                                           : "Textures/Pvp/bg-pvp-collect-left");
    sun->SetActive(!owned);
    star->SetActive(claimable);

    const char* goal = _isInvite ? "Pvp/CollectFriend" : "Pvp/CollectLimited";
    hint->SetTerm(owned ? "Pvp/CollectOwned" : claimable ? "Pvp/CollectReady" : goal);

    // A bounce can be stopped at any height, so the prize returns to its resting place before it
    // may start again.
    Tween::KillAll(prizeTuppo->GetNode());
    prizeTuppo->GetNode().SetPosition({});
    if (claimable) StartTuppoAnim(true);
}

// Each finished move starts the opposite one, half a second up and half a second down. The rounds
// go on until RefreshAnimState kills the tween.
void PvpProgress::StartTuppoAnim(bool rising) {
    Tween::Move(prizeTuppo->GetNode(), {0, rising ? kBounceHeight : 0}, kBounceSeconds)
        .OnComplete([this, rising] { StartTuppoAnim(!rising); });
}

bool PvpProgress::IsPrizeOwned() const {
    return SkinController::Instance().HasOwner(_prizeSkinId);
}

}  // namespace tuppo
