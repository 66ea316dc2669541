#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/board/GameData.h"
#include "engine/base/Json.h"
#include "engine/scene/ComponentSingleton.h"

namespace tuppo {

class CardIncrementPanel;
class GameFailedPanel;
class GameItemPanel;
class GameSucessPanel;
class GameTable;
class Image;
class PvpMatch;
class Text;
struct RoomUserInfo;

/// The in-game screen: it runs the level chain of every mode and decides what follows each level's end.
///
/// It is made inactive, once. GameController shows and hides it.
class GameMain : public ComponentSingleton<GameMain> {
public:
    GameMain();
    ~GameMain() override;

    /// Starts the mode's chain from its first level, whatever was on the screen.
    void RestartGame(Mode mode);
    /// Registers a crazy-third try and starts its level. When the server does not take it, goes home.
    void StartGameLv3(bool byAd);
    /// Ends the game as lost, without the fail panel. A game that has its result keeps it.
    void GiveUp();
    /// Clears the screen, and drops every reply that the game still waits for.
    void EndGame();
    /// False between games, and while a crazy-third start is being registered.
    bool HasLevel() const { return phase != Phase::NoLevel; }

    void OnClickUndo() { OnClickItem(GameItemType::UnDo); }
    void OnClickPush() { OnClickItem(GameItemType::Push); }
    void OnClickRefresh() { OnClickItem(GameItemType::Refresh); }
    void OnClickItem(GameItemType itemType);
    void OnClickSetting();
    void OnClickShowMenu();
    void OnClickTestArea() { OnGameOver(true, false); }

    // The matching popup's hand-over; PvpMatch describes the match itself.
    void SetPvpRoomId(const std::string& roomId);
    void SetPvpOpponentSkinId(int skinId);
    void SetPvpOpponentInfo(const OrderedMap<RoomUserInfo>& users);

    /// Of the running game, and afterwards of the last one.
    Mode gameMode = Mode::DEFAULT;
    bool isShowBanner = false;

private:
    friend class ComponentSingleton<GameMain>;
    enum class Phase { NoLevel, Playing, Decided };

    static Node& CreatePrefab();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetUpTestPanel();

    // GameMain.cpp: the chain.
    void ClearGame();
    void SetPhase(Phase value);
    void StartGame();
    void OnLv3Registered();
    void NextLevel();
    /// Puts a new deal of the current level on the table, with the chain's tool states.
    void LayOutLevel();
    void InitGameData();
    GameBuildInfo_New GetLevelConfig(int level);
    const MapData& MapOfMode();

    // GameMainLevelEnd.cpp
    void OnGameOver(bool win, bool forceOver);
    void AdvanceChain();
    void OfferRevive();
    void ShowReviveOffer(bool free);
    void OnRealGameOver(bool win, bool openFailPanel);
    void EnterEndPanel();
    /// The analytics parameters that name the running level.
    Json LevelParameters() const;

    // GameMainDressing.cpp
    void SetLevel(int level);
    void DressHeader();
    void DressTools();
    void DressBackground();

    // GameMainTools.cpp
    Node* ToolButton(GameItemType type) const;
    void ChangeDefaultProp();
    void UpdateGameItemBtnStatus();
    void DisableTools();
    void OnItemGet(GameItemType type);
    void OnItemUsed(GameItemType type);
    bool RunTool(GameItemType type);
    void OfferTool(GameItemType type);
    void OfferExtraPlace(GameItemType type, std::function<void(bool)> answer);
    /// For an offer that waits behind a promotion, where the level may end meanwhile.
    std::function<void()> WhileLevelRuns(std::function<void()> action);

    // GameMainPvp.cpp
    void SetUpMatch();
    void DressMatch();

    // GameMainUpload.cpp
    void UploadResult(bool acquireNewSkin);
    void UploadAdventureResult(bool openFailPanel);

    Node* mainPanel = nullptr;
    Node* layerContent = nullptr;
    Node* returnBtn = nullptr;
    Node* menuBtn = nullptr;
    Node* startNotice = nullptr;
    Image* levelItem = nullptr;
    Text* dateText = nullptr;
    GameItemPanel* gameItemPanel = nullptr;
    CardIncrementPanel* cardIncrementPanel = nullptr;
    GameFailedPanel* gameFailedPanel = nullptr;
    GameSucessPanel* gameSucessPanel = nullptr;

    std::unique_ptr<GameTable> gameTable;
    std::unique_ptr<PvpMatch> match;
    /// Outlasts its game, because the screens that follow read it as GameData::usingGame.
    std::shared_ptr<GameData> gameData;
    /// The tool states, shared by the levels of a chain.
    std::shared_ptr<GameItems> itemUseCache;
    /// The chain's own copy, so that midnight does not change the map under it.
    std::optional<MapData> dailyMap;
    Phase phase = Phase::NoLevel;
    bool gameResult = false;
    int currentLevel = 0;
    int maxLevel = 1;
    std::string _unionId;
    /// Owns the replies and continuations of one game.
    Scope thisGame;
};

}  // namespace tuppo
