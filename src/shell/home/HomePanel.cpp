/*
 * Builds the home screen once and refreshes it at each visit. `OnCreate` looks up the parts and
 * starts the work of a whole run: the circle, the review check, the entrances from the config and
 * the fetch of promotions. `OnEnable` does what has to be fresh on each return: the ranking, the
 * button labels, the interstitial and the blind box popup. The tap handlers hand over to a popup,
 * a mode's panel, a link or the game. The two sides meet in stored state, such as the date of the
 * last start, which a tap writes and the next visit reads.
 */
#include "shell/home/HomePanel.h"

#include <fmt/format.h>

#include "activities/ZubActivityManager.h"
#include "adsdk/policy/NoAdsUtil.h"
#include "core/GameController.h"
#include "core/board/GameData.h"
#include "engine/Engine.h"
#include "engine/store/Prefs.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Templates.h"
#include "engine/ui/Text.h"
#include "modes/adventure/AdventurePanel.h"
#include "modes/crazy/CrazyThirdManager.h"
#include "modes/crazy/CrazyThirdRankManager.h"
#include "modes/events/ZubActivityConfig.h"
#include "modes/pvp/PvpPanel.h"
#include "modes/ranking/HonorRankController.h"
#include "modes/ranking/PopupPanel_Honor.h"
#include "platform/Settings.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "services/analytics/UserActionHelper.h"
#include "shell/Constant.h"
#include "shell/GameHelper.h"
#include "shell/Links.h"
#include "shell/home/Home.h"
#include "shell/popups/PopUpManager.h"

namespace tuppo {
namespace {

constexpr int kFrameRate = 60;
constexpr double kDailyDialogDelay = 0.5;
constexpr double kHonorRetrySeconds = 15;
constexpr const char* kLastStartKey = "lastStartGameTime";

// Days are stored and compared as this text, so with a new format a start made earlier today would
// look like another day's.
std::string Today() {
    return DateTime::Now().Format("yyyy:MM:dd");
}

}  // namespace

REGISTER_COMPONENT(HomePanel, ShowChallenge, ShowCrazyChallenge, ShowCrazyTop10, ShowRanking, ShowSetting,
                   ShowMyCard, ShowChangeClothes, ShowFriendCircle, ShowAdventure, ShowPvp, ShowAnniversary,
                   ShowBlindbox, ShowHonorKing, ShowHonorQuick, ShowHonorFirst, FindMe, OpenReview, DebugView)

void HomePanel::OnCreate() {
    startButton = &Part("startButton");
    adventure = &Part("adventure");
    pvp = &Part("pvp");
    anniversary = &Part("anniversary");
    blindbox = &Part("blindbox");
    crazyTop10 = &Part("crazyTop10");
    crazyBtn = &Part("crazyBtn");

    Engine::SetTargetFrameRate(kFrameRate);
    Node& top = GetNode().At("Top");
    Node& overview = Templates::Instantiate("Prefabs/HomePanel/HomeOverviewPanel", top);
    // Puts the strip just before the last child. If `Top` has 5 children with the strip, it gets
    // index 3 and the former last one stays at the end.
    overview.SetSiblingIndex(top.ChildCount() - 2);
    // Has to come before the subscription, whose handler draws into the nodes found here.
    InitCircleSetting();
    RankingController::Instance().onRankingDataUpdate.Subscribe(
        *this, [this](const CountryRankList& list) { OnRankingDataUpdated(list); });
    CheckShowReview();
    CheckTrackD2RR();
    GetConfig();
    UserActionHelper().Init();
    // The debug switch is set before the fetch. The panel passes itself as the listener, so the
    // outcome arrives in `onLoadSuccess` and the `onActivity` methods.
    ZubActivityManager::Instance().SetDebug(Constant::ShowLogView());
    ZubActivityManager::Instance().FetcherActivity(*this);
}

void HomePanel::OnEnable() {
    UpdateCountryRankList();
    const bool startedToday = Prefs::GetString(kLastStartKey) == Today();
    // `ShowChallenge` stores the date, so the label changes at the first visit after a start and
    // changes back at the first visit on another day.
    startButton->Part<Text>("Text").SetTerm(startedToday ? "challenge" : "GameEnd/Tip2");
    UpdateBtnStatus();
    UpdateCrazyBtnStatus();
    ShowInterstitialAd();
    NoAdsUtil::Instance().CheckIsShowNoAds({}, false);
    // Tied to this visit: a player who leaves within the half second gets no popup, and the next
    // visit starts the wait afresh.
    Timer::After(GetNode().WhileActive(), kDailyDialogDelay, ShowBlindboxDialog);
}

void HomePanel::UpdateBtnStatus() {
    crazyTop10->SetActive(CrazyThirdRankManager::Instance().IsInActivity());
    crazyBtn->SetActive(CrazyThirdManager::Instance().IsInActivity());
}

// Gives the button one of two looks. With 1 of 3 tries left the text ends in "(1/3)"; with none
// left, the ad sign takes its place. The countdown is written once a visit and doesn't tick.
void HomePanel::UpdateCrazyBtnStatus() {
    CrazyThirdManager& crazy = CrazyThirdManager::Instance();
    // Outside the event `UpdateBtnStatus` has hidden the button, so there is nothing to fill in.
    if (!crazy.IsInActivity()) return;
    const auto [left, total] = crazy.GetActivityCount();
    Node& ad = crazyBtn->At("Ad");
    Node& times = crazyBtn->At("Times");
    ad.SetActive(left <= 0);
    times.SetActive(left > 0);
    if (left <= 0) {
        ad.At("Image").SetActive(true);
        ad.RebuildLayout();
    } else {
        times.Get<Text>().SetText(
            fmt::format("{} ({}/{})", GameHelper::GetTranslation("CrazyMenu/remain_Times"), left, total));
    }
    crazyBtn->At<Text>("Corner/Text")
        .SetText(GameHelper::GetTranslation("CrazyMenu/limited_Time") + ": " +
                 GameHelper::FormatMillisToDH(crazy.GetCountDownTime(), "Millisecond"));
}

void HomePanel::CheckTrackD2RR() {
    UserActionHelper::CheckTrackD2RR();
}

void HomePanel::ShowBlindboxDialog() {
    // The event is checked first, so the once-a-day check runs only while the event is on.
    if (ZubActivityConfig::Instance().IsBlindBoxSpecialOn() &&
        GameHelper::CheckTodayShow(Constant::BLINDBOX_TODAY_SHOW))
        PopUpManager::Instance().ShowBlindbox();
}

void HomePanel::ShowAnniDialog() {
    if (ZubActivityConfig::Instance().IsAnniversaryOn() &&
        GameHelper::CheckTodayShow(Constant::ANNI_TODAY_SHOW))
        PopUpManager::Instance().ShowAnniversary();
}

// Acts as its own callback: a failure waits 15 seconds, asks again and ends up here once more. A
// success ends the chain, and so does leaving the home screen during the wait.
void HomePanel::OnRequestRankResult(bool result) {
    if (result) return;
    Timer::After(GetNode().WhileActive(), kHonorRetrySeconds, [this] {
        HonorRankController::Instance().RequestRank(
            Bind([this](bool loaded) { OnRequestRankResult(loaded); }));
    });
}

void HomePanel::ShowChallenge() {
    FireBaseEventHelper::Track("Click_TryAgain");
    // An earlier win must not outlive the start of a new game, or the next return could show the
    // ad for a win after a loss.
    SuccessToGame = false;
    Prefs::SetString(kLastStartKey, Today());
    Home::InitGamePanel();
}

// The game starts only when `CheckChance` calls back, and `byAd` is passed on to it. The mode is
// the same as for the daily game; the level tells them apart, `kCrazyThirdLevel` here and 0 in
// `Home::InitGamePanel`.
void HomePanel::ShowCrazyChallenge() {
    FireBaseEventHelper::Track("Click_Crazy_Challenge");
    CrazyThirdManager::Instance().CheckChance(
        [](bool byAd) { GameController::Instance().StartGame(Mode::DEFAULT, kCrazyThirdLevel, byAd); });
}

void HomePanel::ShowCrazyTop10() {
    FireBaseEventHelper::Track("Click_Top10");
    PopUpManager::Instance().ShowCrazyRanking();
}

void HomePanel::ShowRanking() {
    FireBaseEventHelper::Track("Click_DailyRanking");
    PopUpManager::Instance().ShowRanking();
}

void HomePanel::ShowSetting() {
    FireBaseEventHelper::Track("Click_Setting");
    PopUpManager::Instance().ShowSetting("home");
}

void HomePanel::ShowMyCard() {
    FireBaseEventHelper::Track("Click_ClickIDCard");
    PopUpManager::Instance().ShowMyCard();
}

void HomePanel::ShowChangeClothes() {
    FireBaseEventHelper::Track("Click_ClickSkins");
    PopUpManager::Instance().ShowChangeClothes();
}

void HomePanel::ShowFriendCircle() {
    FireBaseEventHelper::Track("Click_Discord");
    OpenLink(Settings::Current().chatUrl);
}

void HomePanel::ShowAdventure() {
    FireBaseEventHelper::Track("ClickActivityIcon");
    AdventurePanel::Instance().Show();
}

void HomePanel::ShowPvp() {
    FireBaseEventHelper::Track("ClickPVPIcon");
    PvpPanel::Instance().Show();
}

void HomePanel::ShowAnniversary() {
    FireBaseEventHelper::Track("Click_Anniversary");
    PopUpManager::Instance().ShowAnniversary();
}

void HomePanel::ShowBlindbox() {
    FireBaseEventHelper::Track("Click_Blindbox");
    PopUpManager::Instance().ShowBlindbox();
}

void HomePanel::ShowHonorKing() {
    PopUpManager::Instance().ShowHonorRank(PopupPanel_Honor::kKing);
}

void HomePanel::ShowHonorQuick() {
    PopUpManager::Instance().ShowHonorRank(PopupPanel_Honor::kQuick);
}

void HomePanel::ShowHonorFirst() {
    PopUpManager::Instance().ShowHonorRank(PopupPanel_Honor::kFirst);
}

}  // namespace tuppo
