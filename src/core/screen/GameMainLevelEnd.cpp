#include "adsdk/policy/NoAdsUtil.h"
#include "core/screen/CardIncrementPanel.h"
#include "core/screen/GameFailedPanel.h"
#include "core/screen/GameItemPanel.h"
#include "core/screen/GameMain.h"
#include "core/screen/GameSucessPanel.h"
#include "core/screen/pvp/PvpMatch.h"
#include "core/table/GameTable.h"
#include "modes/events/ZubActivityConfig.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "shell/home/HomePanel.h"
#include "shell/player/UserDataController.h"
#include "shell/popups/PopUpManager.h"

namespace tuppo {

Json GameMain::LevelParameters() const {
    return {{"level_id", currentLevel + 1}, {"session_id", gameData->uuid}};
}

void GameMain::OnGameOver(bool win, bool forceOver) {
    // An offer can be opened while the deciding card is still in flight.
    gameItemPanel->Dismiss();
    cardIncrementPanel->Dismiss();
    if (forceOver) return OnRealGameOver(win, true);

    gameResult = win;
    Json outcome = LevelParameters();
    outcome["result"] = win ? 1 : 0;
    FireBaseEventHelper::Track("level_complete", outcome);

    if (gameMode == Mode::PVP || (win && currentLevel >= maxLevel)) {
        OnRealGameOver(win, true);
    } else if (win) {
        AdvanceChain();
    } else {
        OfferRevive();
    }
}

void GameMain::AdvanceChain() {
    // The won level is decided while the next one waits for its blind boxes.
    SetPhase(Phase::Decided);
    SetLevel(currentLevel + 1);
    ZubActivityConfig& events = ZubActivityConfig::Instance();
    if (!events.AreBlindBoxCardsOn()) return NextLevel();
    // The server may hide the boxes differently in each game.
    events.LoadConfigData(thisGame.Bind([this](bool) { NextLevel(); }));
}

void GameMain::OfferRevive() {
    const GameItemStatus revive = gameData->ItemStatus(GameItemType::Revive);
    if (revive == GameItemStatus::Used) return OnRealGameOver(false, true);
    if (revive == GameItemStatus::Activity) return ShowReviveOffer(true);

    FireBaseEventHelper::Track("revive_opportunity", LevelParameters());
    FireBaseEventHelper::Track("ResurPage");
    NoAdsUtil::Instance().CheckIsShowNoAds(thisGame.Bind([this] { ShowReviveOffer(false); }), true);
}

void GameMain::ShowReviveOffer(bool free) {
    gameItemPanel->Show(gameData, GameItemType::Revive, [this, free](bool accepted) {
        if (!accepted) return OnRealGameOver(false, true);
        Json parameters = LevelParameters();
        if (free) parameters["activity"] = "blindbox";
        FireBaseEventHelper::Track("revive", parameters);
        if (!free) gameData->UseItem(GameItemType::Revive);
        gameTable->Revive();
    });
}

void GameMain::OnRealGameOver(bool win, bool openFailPanel) {
    HomePanel::SuccessToGame = win;
    gameResult = win;
    gameData->TimeStop();
    if (gameMode == Mode::PVP) return openFailPanel ? match->OnLevelEnd(win) : match->GiveUp();

    SetPhase(Phase::Decided);
    // Settings opened at the last moment would offer to give up a decided game, and closing them would take
    // an adventure's result popup along, which is the only way out.
    if (openFailPanel) PopUpManager::Instance().CloseAllPopup();
    if (IsAdventure(gameMode)) return UploadAdventureResult(openFailPanel);
    if (openFailPanel) {
        EnterEndPanel();
    } else {
        UploadResult(false);
    }
    // Only now, because the panels go by today's record without this game.
    UserDataController::Instance().AddResult(win);
}

void GameMain::EnterEndPanel() {
    const Json page = {{"which", gameData->level + 1}};
    const auto commit = [this](bool acquireNewSkin) { UploadResult(acquireNewSkin); };
    if (gameResult) {
        FireBaseEventHelper::Track("SuccessPageView", page);
        gameSucessPanel->Show(commit);
    } else {
        NoAdsUtil::Instance().AddGameFailCount();
        FireBaseEventHelper::Track("FailPageView", page);
        gameFailedPanel->Show(commit);
    }
}

}  // namespace tuppo
