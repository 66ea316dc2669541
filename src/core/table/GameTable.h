#pragma once

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/table/CardUI.h"
#include "engine/base/Random.h"

namespace tuppo {

class BlindCardSpine;

/// The puzzle as the player sees and plays it: the board's card views, the slot bar, the crazy-third belt,
/// the tools and the blind boxes. Main thread.
///
/// The rules run at the tap and the views follow, so any number of cards may be in flight. For each level
/// call EndGame, BindGameData and DrawLayers, in that order.
class GameTable : public Owner {
public:
    using Cards = std::vector<CardUI*>;
    /// A lost level may still be revived; one that is over may not.
    enum class State { Playing, Lost, Over };

    /// `table` is made from "Prefabs/GamePanel/GameTable" and fills the screen. `propContent`, the tool
    /// row, hangs from the screen's bottom edge; the table sets its height above that edge.
    GameTable(Node& table, Node& propContent);

    /// The table on which a level lies; null outside a game.
    static GameTable* Live() { return live.Get(); }

    /// Fits a built level to the screen. The table keeps the level until EndGame.
    void BindGameData(std::shared_ptr<GameData> level, Mode mode, bool isShowBanner);
    void DrawLayers();
    /// Clears the table and ends everything that is under way. Points for a triple that is already
    /// vanishing are given before it returns.
    void EndGame();

    // The tools answer whether they acted, and so whether they are spent. None does while a blind box is
    // being revealed or after the level's end has been reported.

    /// The card tapped last goes back to its place.
    bool UnDo();
    /// Shuffles the faces of the board; the rows and the bar stay as they are.
    bool Refresh();
    /// Up to three cards leave the bar for a row below the board, once per level.
    bool PushNewLayer();
    bool CheckUnDo() const;
    bool CheckPushNewLayer() const;
    /// Lets a lost level go on: the wolf leaves, and the bar gives up a row if it can. True when it did.
    bool Revive();
    /// Lets a match go on after a full bar. While a triple is pending, the row follows when it vanishes.
    void PvpPushNewLayer();

    void OnCardItemClicked(CardUI& cardUI);
    Vec2 GetSelectedPosition(int index) const { return layout.BarPlace(index); }
    Vec2 GetSelectedPositionLv3(int index) const { return layout.BeltPlace(index); }

    /// Null between EndGame and the next level.
    const GameData* Game() const { return gameData.get(); }
    /// The cards on the board, bottom layer first.
    Cards BoardCards() const;
    /// In the order of their places, with the triples and groups that are still to vanish.
    const Cards& BarCards() const { return showListCards; }
    const Cards& BeltCards() const { return showListCardsLv3; }
    State GetState() const { return state; }
    bool IsRevealing() const { return blindSpinePlaying; }

    /// The level's end, reported once until a revive or a match row lets it go on. `force` is a loss
    /// that no revive mends. The callback may start the next level at once.
    std::function<void(bool win, bool force)> onGameOver;
    /// Called with 1 for each card that vanishes.
    std::function<void(int points)> DisappearCallBack;
    /// The player has tapped the extra place of the bar (`CardIncrement`) or of the belt
    /// (`CardIncrementLv3`). Offer it, and call `answer` with whether it was granted.
    std::function<void(GameItemType item, std::function<void(bool)> answer)> onOfferExtraPlace;

    /// The usable places of the bar and the belt, and whether one more is on offer. They outlast a
    /// level; whoever starts a new game resets them.
    int MAX_SELECT_COUNT = 7;
    int MAX_SELECT_COUNT_LV3 = 4;
    bool isDrawCardIncrement = true;
    bool isDrawCardIncrementLv3 = true;
    /// For trying levels out: a full bar does not lose.
    bool unlimitSelectCount = false;

private:
    static constexpr float kFlightSeconds = 0.3F;

    // GameTable.cpp: views and levels.
    Node& AddLayerComponent(Vec2 position);
    void DrawExtraPlaces();
    void OfferExtraPlace(GameItemType item);
    CardUI& GetCardUI();
    void RecoveryCardUI(CardUI& cardUI);
    void RecoveryCardVideo();
    void ShrinkAway(CardUI& cardUI, float seconds, std::function<void()> then = {});
    void TakeOffBoard(CardUI& cardUI);
    void AddPoints(int points) const;
    bool TakesInput() const { return state == State::Playing && !blindSpinePlaying; }
    void ReportGameOver(bool win, bool force);

    // GameTableBar.cpp
    void ClickedCard(CardUI& cardUI);
    void Select(const CardUI& cardUI);
    void Disappear(const Cards& stack);
    void RefreshList();
    void TakeOutOfBar(CardUI& cardUI);
    /// Behind the last card that `isKin` to the new one, else at the end. Returns the place.
    static int InsertBehindKin(Cards& shown, CardUI& cardUI, bool (*isKin)(CardType, CardType));

    // GameTableTools.cpp
    void RemoveCardBack(CardUI& cardUI);
    Task Whirl();
    bool CanMakeRow() const { return !selectedCards.empty() && waitForRemove.empty(); }
    LayerData& MakeRow();
    void ResumeLostLevel();

    // GameTableBelt.cpp
    void ClickMenuCard(CardUI& cardUI);
    void SelectLv3();
    void DisappearLv3(const Cards& stack);
    void RefreshListLv3();

    // GameTableBlind.cpp
    void OnBlindCardClick(CardUI& cardUI);
    void PlayBlindEffect(CardUI& cardUI);
    Task FinishReveal(CardUI* cardUI, bool played);
    void BeforePlayPooSpine(const CardUI& cardUI);
    void RandomPooCards(int cardCount);
    void ThrowPoo(const Cards& targets);
    void RemovePooCards();
    void GetReviveCount();
    std::vector<CardData*> GetRandomCards(int cardCount) const;
    void RandomClearCards(int cardCount);
    void Sweep(CardUI& cardUI);
    BlindCardSpine& AddEffect();
    Vec2 PlaceOnEffectLayer(const CardUI& cardUI) const;
    void ClearBlindSpine();

    static Handle<GameTable> live;

    Node& layerContent;
    Node& selectedList;
    Node& refreshContent;
    Node& selectedListLv3;
    Node& cardVideoLv3;
    Node& propContent;
    Node& cardPool;
    Node& cardVideo;
    TableLayout layout;
    Random cardPosRandom;

    std::shared_ptr<GameData> gameData;
    Mode gameMode = Mode::DEFAULT;
    State state = State::Over;
    /// Owns every timer and task of the level.
    Scope thisLevel;

    std::vector<std::unique_ptr<CardUI>> views;
    Cards unUseCardList;
    std::unordered_map<const CardData*, CardUI*> cardUIdic;
    /// By layer level.
    std::vector<Node*> layerComponents;

    /// The bar's cards that are in no triple, in tap order, and the same by face.
    Cards selectedCards;
    std::map<CardType, Cards> selectedTypes;
    /// Triples that wait for their last card to land.
    std::vector<Cards> waitForRemove;
    Cards showListCards;
    CardUI* operatedCard = nullptr;
    int pointsDue = 0;

    Cards selectedCardsLv3;
    std::vector<Cards> waitForRemoveLv3;
    Cards showListCardsLv3;

    LayerData* addedLayer = nullptr;
    std::vector<LayerData*> relifeLayer;
    bool matchRowWanted = false;
    Cards waitForRefresh;
    Scope thisShuffle;

    bool blindSpinePlaying = false;
    bool blindMeetWolf = false;
    Handle<BlindCardSpine> revealEffect;
    int cardsBeingSwept = 0;
};

}  // namespace tuppo
