/*
 * Runs the level chain on one reused screen. A start clears the last game, sets the mode, dresses
 * the screen for a level through SetLevel, and then has LayOutLevel deal the cards and bind them
 * to the table. The table answers through OnGameOver, and a won level that has a successor comes
 * back through NextLevel. Phase tells whether a level is absent, being played or decided, and
 * unlocks the leave buttons only while playing. ClearGame separates games: it renews thisGame,
 * which drops pending replies, and forgets the chain's tool states and map.
 */
#include "core/screen/GameMain.h"

#include "adsdk/policy/BannerUtil.h"
#include "core/GameController.h"
#include "core/screen/CardIncrementPanel.h"
#include "core/screen/GameFailedPanel.h"
#include "core/screen/GameItemPanel.h"
#include "core/screen/GameSucessPanel.h"
#include "core/screen/pvp/PvpMatch.h"
#include "core/table/BlindBoxParty.h"
#include "core/table/GameTable.h"
#include "engine/store/Prefs.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/crazy/CrazyThirdManager.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "services/analytics/Milestone.h"
#include "shell/Constant.h"
#include "shell/GameHelper.h"
#include "shell/player/UserDataController.h"

namespace tuppo {
namespace {

constexpr int kBarPlaces = 7;
constexpr int kMatchBarPlaces = 8;
constexpr int kBeltPlaces = 4;
constexpr float kSlideSeconds = 0.4F;

void TrackFirstArrivalAtLevel2() {
    constexpr const char* kKey = "TrackLevel2";
    // NextLevel calls this for each level it starts, so the saved flag keeps the milestone to a
    // single report.
    if (Prefs::GetInt(kKey) != 0) return;
    TrackMilestone(Milestone::Level2);
    Prefs::SetInt(kKey, 1);
    Prefs::Save();
}

}  // namespace

REGISTER_COMPONENT(GameMain, OnClickUndo, OnClickPush, OnClickRefresh, OnClickSetting, OnClickShowMenu)

GameMain::GameMain() = default;
// Defined here because unique_ptr needs the full types of GameTable and PvpMatch to delete them,
// and the header only declares them.
GameMain::~GameMain() = default;

Node& GameMain::CreatePrefab() {
    return Templates::Instantiate("Prefabs/GamePanel/GameMain");
}

void GameMain::OnCreate() {
    mainPanel = &Part("mainPanel");
    layerContent = &Part("layerContent");
    returnBtn = &Part("returnBtn");
    menuBtn = &Part("menuBtn");
    startNotice = &Part("startNotice");
    levelItem = &Part<Image>("levelItem");
    dateText = &Part<Text>("dateText");
    gameItemPanel = &Part<GameItemPanel>("gameItemPanel");
    cardIncrementPanel = &Part<CardIncrementPanel>("cardIncrementPanel");
    gameFailedPanel = &Part<GameFailedPanel>("gameFailedPanel");
    gameSucessPanel = &Part<GameSucessPanel>("gameSucessPanel");

    gameTable = std::make_unique<GameTable>(Part("GameTable"), Part("propContent"));
    gameTable->onGameOver = std::bind_front(&GameMain::OnGameOver, this);
    gameTable->onOfferExtraPlace = std::bind_front(&GameMain::OfferExtraPlace, this);
    // Needs gameTable, which it hands to the match and hangs a callback on.
    SetUpMatch();
    if (Constant::ShowPassGameBtn()) SetUpTestPanel();
    _unionId = UserDataController::Instance().GetUserInfo().unionId;
}

void GameMain::SetUpTestPanel() {
    Node& testUI = Part("testUI");
    testUI.SetActive(true);
    testUI.At<Button>("testArea").OnTap("OnClickTestArea", *this, [this] { OnClickTestArea(); });
    testUI.At<Button>("On").OnTap("On", *this, [this] { gameTable->unlimitSelectCount = true; });
    testUI.At<Button>("Off").OnTap("Off", *this, [this] { gameTable->unlimitSelectCount = false; });
}

void GameMain::OnEnable() {
    isShowBanner = BannerUtil::Instance().ShowDuringPlay();
}

void GameMain::OnDisable() {
    BannerUtil::Instance().Hide();
}

void GameMain::RestartGame(Mode mode) {
    ClearGame();
    gameMode = mode;
    gameTable->isDrawCardIncrement = true;
    gameTable->MAX_SELECT_COUNT = mode == Mode::PVP ? kMatchBarPlaces : kBarPlaces;
    StartGame();
}

void GameMain::StartGame() {
    menuBtn->SetActive(false);
    // The daily chain starts at level 0. The other modes start at level 1, which is maxLevel's
    // initial value, so with it their first win ends the game instead of leading to another level.
    SetLevel(gameMode == Mode::DEFAULT ? 0 : 1);
    LayOutLevel();
    // Has to follow LayOutLevel, because in a match it adds items to the gameData just created.
    ChangeDefaultProp();
    FireBaseEventHelper::Track("level_enter", {{"level_id", 1}, {"session_id", gameData->uuid}});
}

void GameMain::StartGameLv3(bool byAd) {
    ClearGame();
    gameMode = Mode::DEFAULT;
    menuBtn->SetActive(true);
    // The empty kitchen is what the player looks at while the server registers the try.
    SetLevel(kCrazyThirdLevel);
    startNotice->SetActive(true);
    // Bound to thisGame, so a reply that arrives after the game was cleared starts nothing.
    CrazyThirdManager::Instance().UploadStartGame(byAd, thisGame.Bind([this] { OnLv3Registered(); }),
                                                  thisGame.Bind([] {
                                                      GameHelper::NetworkError();
                                                      GameController::Instance().StopGame();
                                                  }));
}

void GameMain::OnLv3Registered() {
    startNotice->SetActive(false);
    gameTable->MAX_SELECT_COUNT = kBarPlaces;
    gameTable->MAX_SELECT_COUNT_LV3 = kBeltPlaces;
    gameTable->isDrawCardIncrement = true;
    gameTable->isDrawCardIncrementLv3 = true;
    NextLevel();
    ChangeDefaultProp();
}

void GameMain::NextLevel() {
    TrackFirstArrivalAtLevel2();
    LayOutLevel();
    UpdateGameItemBtnStatus();
    FireBaseEventHelper::Track("level_enter", LevelParameters());
    // The new level starts one canvas width to the right and slides in.
    layerContent->SetPosition({Canvas::Size().x, 0});
    Tween::Move(*layerContent, {}, kSlideSeconds);
}

void GameMain::LayOutLevel() {
    gameTable->EndGame();
    InitGameData();
    gameTable->BindGameData(gameData, gameMode, isShowBanner);
    gameTable->DrawLayers();
    // Set last, so that the leave buttons open only once the level is drawn.
    SetPhase(Phase::Playing);
}

void GameMain::InitGameData() {
    gameData = std::make_shared<GameData>(currentLevel, itemUseCache);
    gameData->onItemGet = Bind([this](GameItemType type) { OnItemGet(type); });
    gameData->onItemUsed = Bind([this](GameItemType type) { OnItemUsed(type); });
    gameData->RandomCreateGame(GetLevelConfig(currentLevel), PartyBlindBoxes(gameMode));
    // The first level passes a null cache and keeps the items that its deal has; later levels pass
    // them on, so a tool used on one stays used on the next.
    itemUseCache = gameData->items;
}

GameBuildInfo_New GameMain::GetLevelConfig(int level) {
    const MapData& map = MapOfMode();
    return {map.level.at(level), map.blockTypeData.at(level)};
}

const MapData& GameMain::MapOfMode() {
    GameController& maps = GameController::Instance();
    if (IsAdventure(gameMode)) return maps.getAdventrueMapData();
    if (gameMode == Mode::PVP)
        return match->IsInvite() ? maps.getPvpInviteMapData(match->pvpMapCount) : maps.getPvpMapData();
    // Fetched on the chain's first level and then kept until ClearGame.
    if (!dailyMap) dailyMap = maps.GetMapData();
    return *dailyMap;
}

void GameMain::GiveUp() {
    // A decided level already has its result, so it isn't counted as a loss.
    if (phase == Phase::Playing) OnRealGameOver(false, false);
    // A running match was handed to match->GiveUp() above, so it isn't cleared here.
    if (gameMode != Mode::PVP) EndGame();
}

void GameMain::EndGame() {
    ClearGame();
    currentLevel = 0;
    match->resetPvpState();
}

void GameMain::ClearGame() {
    thisGame.Renew();
    SetPhase(Phase::NoLevel);
    gameTable->EndGame();
    DisableTools();
    startNotice->SetActive(false);
    gameItemPanel->Dismiss();
    cardIncrementPanel->Dismiss();
    gameFailedPanel->Hide();
    gameSucessPanel->Hide();
    itemUseCache.reset();
    dailyMap.reset();
}

void GameMain::SetPhase(Phase value) {
    phase = value;
    // Leaving while an adventure's prize is on its way would lose the prize.
    for (Node* button : {returnBtn, menuBtn}) button->SetInteractable(phase == Phase::Playing);
}

}  // namespace tuppo
