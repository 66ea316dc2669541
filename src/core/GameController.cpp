/*
 * Moves the player between the home screen and a running game, and tells listeners about both.
 * StartGame shows the game screen and starts the level; StopGame and GiveUp end it in GameMain and
 * meet in BackHomeUI, which undoes what StartGame hid. The node handles are filled by the first
 * game, so the ways out do nothing before it. Rewarded videos and shares pass through here as
 * well.
 */
#include "core/GameController.h"

#include "activities/ZubActivityManager.h"
#include "adsdk/policy/AdsController.h"
#include "core/RewardOffer.h"
#include "core/screen/GameMain.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "modes/adventure/AdventurePanel.h"
#include "modes/pvp/PvpPanel.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "shell/Constant.h"
#include "shell/audio/AudioController.h"
#include "shell/popups/PopUpManager.h"

namespace tuppo {
namespace {

// Seconds between the return home and the notice that play is over.
constexpr double kReturnNoticeSeconds = 0.15;

}  // namespace

void GameController::StartGame(Mode mode, int level, bool byAd) {
    gameMode = mode;
    ShowGameScreen();
    if (mode == Mode::DEFAULT && level == kCrazyThirdLevel) {
        GameMain::Instance().StartGameLv3(byAd);
    } else {
        GameMain::Instance().RestartGame(mode);
    }
    // Must follow ShowGameScreen, which looks homeUI up. Other modes leave the panel as it is.
    if (mode == Mode::DEFAULT && homeUI) homeUI->SetActive(false);
    PlayMusicIfOn(BgmType::GAME);
    ZubActivityManager::Instance().showEnable = false;
    PublishState(true);
}

// Finds the nodes and moves the game screen under "Home", or under the stage if there is none,
// only while gameUI is empty. Later games reuse them.
void GameController::ShowGameScreen() {
    if (!gameUI) {
        homeUI = Scenes::Find("HomePanel(Clone)");
        gameUI = GameMain::Instance().GetNode();
        Node* home = Scenes::Find("Home");
        gameUI->SetParent(home ? *home : Scenes::Stage());
    }
    // A mode's screen may have been made since the last game.
    gameUI->SetAsLastSibling();
    gameUI->SetActive(true);
}

void GameController::StopGame() {
    if (!gameUI) return;
    GameMain::Instance().EndGame();
    Log::Debug(BoolText(gameUI->IsActive()));
    BackHomeUI();
}

void GameController::GiveUp() {
    if (!gameUI || !GameMain::Instance().HasLevel()) return;
    GameMain::Instance().GiveUp();
    BackHomeUI();
}

void GameController::BackHomeUI() {
    if (gameUI) gameUI->SetActive(false);
    ZubActivityManager::Instance().showEnable = true;
    // In every mode, because a friend's match can begin during a daily game, which has hidden the panel.
    if (homeUI) homeUI->SetActive(true);
    if (IsAdventure(gameMode)) AdventurePanel::Instance().Show();
    if (gameMode == Mode::PVP) PvpPanel::Instance().Show();
    PlayMusicIfOn(BgmType::HOME);
    PopUpManager::Instance().UpdateOverview();
    // The timer is bound to no owner, so this controller has to outlive it. The mode is read when
    // the timer fires, not when it is set.
    Timer::After(Lifetime::Forever(), kReturnNoticeSeconds, [this] {
        // A game that has begun meanwhile must not be announced as over.
        if (!gameUI || !gameUI->IsActive()) PublishState(false);
    });
}

void GameController::PublishState(bool playing) const {
    GameStateChangeSubject.Raise(JsonText({{"state", playing}, {"mode", static_cast<int>(gameMode)}}));
}

bool GameController::IsLv3Game() const {
    return gameMode == Mode::DEFAULT && GameData::usingGame && GameData::usingGame->level == kCrazyThirdLevel;
}

bool GameController::ShowAD(std::function<void(bool)> onADResult, const std::string& scene) {
    // The click is logged before the attempt, along with whether a video was ready, so refused
    // attempts are counted too. The two events further down are sent only once ShowAds has
    // accepted.
    RewardOffer::LogEvent("reward_btn_click", "scene_pop_" + scene, RewardOffer::IsVideoReady());
    if (!AdsController::Instance().ShowAds(AdsPlacement::Ad, std::move(onADResult), AdsType::RewardVideo))
        return false;
    FireBaseEventHelper::Track("ViewVideoReward");
    RewardOffer::LogEvent("reward_ad_show", "scene_game");
    return true;
}

void GameController::Share(ShareCallback onShareResult) {
    ShareSheet::Get().Open(
        {"PellTuppo", "Because of this tuppo I haven't slept well for days!", Constant::ShareUrl()},
        std::move(onShareResult));
}

}  // namespace tuppo
