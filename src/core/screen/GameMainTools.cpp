/*
 * Handles the tool buttons and the offers for items the player lacks. A tap first has to pass a
 * check of the table's state, then the item's status decides between running the tool and offering
 * it. Item changes come back through OnItemGet and OnItemUsed, which InitGameData binds to each
 * new deal and which update the badge and button. Offers wait behind NoAdsUtil's check and open
 * only if the level is still being played.
 */
#include "adsdk/policy/NoAdsUtil.h"
#include "core/screen/CardIncrementPanel.h"
#include "core/screen/GameItemPanel.h"
#include "core/screen/GameMain.h"
#include "core/table/GameTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "shell/Constant.h"
#include "shell/popups/PopUpManager.h"

namespace tuppo {
namespace {

using enum GameItemType;

// List only types that ToolButton knows, because the loops use its result without a null check.
constexpr GameItemType kTools[] = {UnDo, Push, Refresh};

Node& BadgeOf(const Node& button) {
    // Relies on the badge being the button's first child in the prefab.
    return button.Child(0);
}

void SetBadgeText(const Node& button, std::string_view text) {
    BadgeOf(button).FindInChildren<Text>()->SetText(text);
}

void TrackToolClick(GameItemType type, int owned) {
    FireBaseEventHelper::Track("Click" + Constant::GameItemName.at(type), {{"num", owned}});
}

}  // namespace

Node* GameMain::ToolButton(GameItemType type) const {
    switch (type) {
        case UnDo: return &Part("undoBtn");
        case Push: return &Part("pushBtn");
        case Refresh: return &Part("refreshBtn");
        // Revive and CardIncrement have no button, so OnItemGet and OnItemUsed skip them.
        default: return nullptr;
    }
}

void GameMain::ChangeDefaultProp() {
    for (const GameItemType tool : kTools) {
        const Node& button = *ToolButton(tool);
        button.Get<Button>().SetInteractable(true);
        BadgeOf(button).SetActive(true);
        SetBadgeText(button, "+");
    }
    if (gameMode != Mode::PVP) return;
    // A match gives these items from the start. The badges were set to + above, so an OnItemGet
    // raised here has the last word.
    for (const GameItemType item : {UnDo, Push, Refresh, Revive, CardIncrement}) gameData->AddItem(item);
}

void GameMain::UpdateGameItemBtnStatus() {
    // Tool states carry over within a chain, so a tool used on the last level stays locked on this
    // one.
    for (const GameItemType tool : kTools)
        ToolButton(tool)->Get<Button>().SetInteractable(gameData->ItemStatus(tool) != GameItemStatus::Used);
}

void GameMain::DisableTools() {
    for (const GameItemType tool : kTools) {
        ToolButton(tool)->Get<Button>().SetInteractable(false);
        BadgeOf(*ToolButton(tool)).SetActive(false);
    }
}

void GameMain::OnItemGet(GameItemType type) {
    if (const Node* button = ToolButton(type)) SetBadgeText(*button, "1");
}

void GameMain::OnItemUsed(GameItemType type) {
    const Node* button = ToolButton(type);
    if (!button) return;
    button->Get<Button>().SetInteractable(false);
    BadgeOf(*button).SetActive(false);
    // Sent on use and not on the tap, so a tool that fails to run isn't tracked.
    TrackToolClick(type, 1);
}

void GameMain::OnClickItem(GameItemType itemType) {
    // A blind box may be about to end the level, and with it an offer that the player is paying for.
    if (gameTable->GetState() != GameTable::State::Playing || gameTable->IsRevealing()) return;
    const GameItemStatus status = gameData->ItemStatus(itemType);
    if (status == GameItemStatus::DontHave) {
        OfferTool(itemType);
    } else if (status == GameItemStatus::NotUse && RunTool(itemType)) {
        // Spent only after the table reports success: an UnDo that returns false leaves the item
        // owned.
        gameData->UseItem(itemType);
    }
}

bool GameMain::RunTool(GameItemType type) {
    switch (type) {
        case UnDo: return gameTable->UnDo();
        case Push: return gameTable->PushNewLayer();
        case Refresh: return gameTable->Refresh();
        default: return false;
    }
}

void GameMain::OfferTool(GameItemType type) {
    NoAdsUtil& pacing = NoAdsUtil::Instance();
    pacing.AddShowAdCount();
    TrackToolClick(type, 0);
    pacing.CheckIsShowNoAds(WhileLevelRuns([this, type] { gameItemPanel->Show(gameData, type, {}); }), true);
}

void GameMain::OfferExtraPlace(GameItemType type, std::function<void(bool)> answer) {
    const auto offer = [this, type, answer = std::move(answer)] {
        cardIncrementPanel->Show(gameData, answer, type);
    };
    NoAdsUtil::Instance().CheckIsShowNoAds(WhileLevelRuns(offer), true);
}

std::function<void()> GameMain::WhileLevelRuns(std::function<void()> action) {
    // Bind drops the action once the game is cleared; the state test covers a level that ended
    // within the same game.
    return thisGame.Bind([this, action = std::move(action)] {
        if (gameTable->GetState() == GameTable::State::Playing) action();
    });
}

void GameMain::OnClickSetting() {
    PopUpManager::Instance().ShowSetting("game");
}

void GameMain::OnClickShowMenu() {
    PopUpManager::Instance().ShowCrazyMenu();
}

}  // namespace tuppo
