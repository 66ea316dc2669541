/*
 * Puts a level on the table as card views and clears it away again. BindGameData ends a level that
 * is still bound, sets the borders and fits the layout; DrawLayers then gives each card a view
 * from the pool and records the pair in `cardUIdic`. Cards leave through TakeOffBoard and
 * ShrinkAway, EndGame returns the rest to the pool, and ReportGameOver tells the outcome. These
 * steps share `state` and the card lists, so EndGame resets them together.
 */
#include "core/table/GameTable.h"

#include "engine/base/Log.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"

namespace tuppo {
namespace {

constexpr const char* kCardTemplate = "Prefabs/GamePanel/card";
constexpr const char* kCardVideoTemplate = "Prefabs/GamePanel/cardVideo";
constexpr float kResizeSeconds = 0.3F;
constexpr Vec2 kTopLeft{0, 1};

/// How the screen's height is shared out. The bar and the tool row are measured from its bottom edge.
struct Borders {
    float up;
    float down;
    float barY;
    float toolsY;
};
constexpr Borders kCrazyThirdBorders{365, 285, 120, 10};
// The banner would cover the tools.
constexpr Borders kCrazyThirdBannerBorders{365, 390, 225, 115};
// The banner does not shift everything equally: here it adds 90 to the lower border, 80 to the bar
// and 95 to the tools, against 105 for all three in the crazy third.
constexpr Borders kBannerBorders{180, 400, 230, 115};
constexpr Borders kPlainBorders{180, 310, 150, 20};

Node& MakePool(Node& table) {
    Node& pool = table.AddChild("CardPool");
    // Views are parked by a change of parent alone, so it is this inactive node that hides them.
    pool.SetActive(false);
    return pool;
}

void ShowAt(Node& extraCard, Vec2 place, Vec2 size) {
    extraCard.SetAnchor(kTopLeft);
    extraCard.SetSizeDelta(size);
    extraCard.SetPosition(place);
    extraCard.SetActive(true);
}

}  // namespace

Handle<GameTable> GameTable::live;

GameTable::GameTable(Node& table, Node& propContent)
    : layerContent(table.Part("layerContent")),
      selectedList(table.Part("selectedList")),
      refreshContent(table.Part("refreshContent")),
      selectedListLv3(table.Part("level3Belt").At("SelectListLv3")),
      cardVideoLv3(selectedListLv3.At("Ad")),
      propContent(propContent),
      cardPool(MakePool(table)),
      cardVideo(Templates::Instantiate(kCardVideoTemplate, cardPool)),
      layout(Canvas::Size()) {
    Log::Debug("screenSize:({}, {})", layout.screenSize.x, layout.screenSize.y);
    selectedList.SetSizeDelta(layout.BarSize());
    selectedListLv3.SetSizeDelta(layout.BeltSize());
    refreshContent.SetPosition({});
    cardVideo.Get<Button>().OnTap("OnClickCardIncrement", *this,
                                  [this] { OfferExtraPlace(GameItemType::CardIncrement); });
    cardVideoLv3.Get<Button>().OnTap("OnClickCardIncrementLv3", *this,
                                     [this] { OfferExtraPlace(GameItemType::CardIncrementLv3); });
}

void GameTable::BindGameData(std::shared_ptr<GameData> level, Mode mode, bool isShowBanner) {
    // The old level must end while `gameData` still holds it, as EndGame writes to its cards.
    if (gameData) EndGame();
    gameData = std::move(level);
    gameMode = mode;
    state = State::Playing;
    live = this;

    const bool crazyThird = mode == Mode::DEFAULT && gameData->level == kCrazyThirdLevel;
    const Borders borders = isShowBanner ? (crazyThird ? kCrazyThirdBannerBorders : kBannerBorders)
                                         : (crazyThird ? kCrazyThirdBorders : kPlainBorders);
    selectedList.SetPosition({selectedList.Position().x, borders.barY});
    propContent.SetPosition({propContent.Position().x, borders.toolsY});
    layout.BOARD_BORDER_UP = borders.up;
    layout.BOARD_BORDER_DOWN = borders.down;
    layout.Fit(*gameData);
    Tween::SizeDelta(selectedList, layout.BarSize(), kResizeSeconds);
    Tween::SizeDelta(selectedListLv3, layout.BeltSize(), kResizeSeconds);
}

void GameTable::DrawLayers() {
    for (const LayerData& layer : gameData->layerList) {
        Node& component = AddLayerComponent(layout.LayerPosition(layer));
        component.SetSizeDelta(layout.LayerSize(layer));
        for (CardData* card : layer.Cards()) {
            CardUI& cardUI = GetCardUI();
            // The card's position counts inside the view's parent, so the layer becomes the parent
            // first.
            cardUI.GetNode().SetParent(component);
            cardUI.BindData(*card);
            cardUIdic[card] = &cardUI;
        }
    }
    DrawExtraPlaces();
}

Node& GameTable::AddLayerComponent(Vec2 position) {
    Node& component = layerContent.AddChild(fmt::format("Layer{}", layerComponents.size()));
    component.SetAnchor(kTopLeft);
    component.SetPivot(kTopLeft);
    component.SetPosition(position);
    layerComponents.push_back(&component);
    return component;
}

void GameTable::DrawExtraPlaces() {
    if (gameMode != Mode::PVP && isDrawCardIncrement) {
        cardVideo.SetParent(selectedList);
        // The button sits on the last place, index SELECT_COUNT - 1, which a grant opens by
        // setting MAX_SELECT_COUNT to SELECT_COUNT.
        ShowAt(cardVideo, GetSelectedPosition(TableLayout::SELECT_COUNT - 1), layout.CardSize());
    }
    if (gameMode == Mode::DEFAULT && isDrawCardIncrementLv3)
        ShowAt(cardVideoLv3, GetSelectedPositionLv3(TableLayout::SELECT_COUNT_LV3 - 1), layout.CardSize());
}

void GameTable::OfferExtraPlace(GameItemType item) {
    if (!TakesInput() || !onOfferExtraPlace) return;
    // The answer is bound to the table and not to the level, so it still counts after a change of
    // level. A refusal leaves the offer standing.
    onOfferExtraPlace(item, Bind([this, item](bool granted) {
                          if (!granted) return;
                          if (item == GameItemType::CardIncrement) {
                              isDrawCardIncrement = false;
                              MAX_SELECT_COUNT = TableLayout::SELECT_COUNT;
                              cardVideo.SetActive(false);
                          } else {
                              isDrawCardIncrementLv3 = false;
                              MAX_SELECT_COUNT_LV3 = TableLayout::SELECT_COUNT_LV3;
                              cardVideoLv3.SetActive(false);
                          }
                      }));
}

void GameTable::EndGame() {
    // Renewed first, so callbacks tied to the level cannot run on lists that are half cleared.
    thisLevel.Renew();
    thisShuffle.Renew();
    state = State::Over;
    if (Live() == this) live = {};

    // Going by the views finds also those that no list holds, such as a plate that is becoming a dish.
    RecoveryCardVideo();
    for (const auto& view : views) {
        if (view->cardData) RecoveryCardUI(*view);
    }
    cardUIdic.clear();
    selectedTypes.clear();
    for (Cards* list :
         {&selectedCards, &showListCards, &selectedCardsLv3, &showListCardsLv3, &waitForRefresh})
        list->clear();
    waitForRemove.clear();
    waitForRemoveLv3.clear();
    operatedCard = nullptr;

    // The card views have left these nodes for the pool by now; a child left behind would be
    // destroyed with its layer.
    for (Node* component : std::exchange(layerComponents, {})) component->Destroy();
    addedLayer = nullptr;
    relifeLayer.clear();
    matchRowWanted = false;

    ClearBlindSpine();
    refreshContent.SetPosition({});
    blindMeetWolf = false;
    blindSpinePlaying = false;
    cardsBeingSwept = 0;
    gameData.reset();
    // Points still owed are paid one by one: with 3 due, the callback runs three times with 1.
    for (; pointsDue > 0; --pointsDue) AddPoints(1);
}

GameTable::Cards GameTable::BoardCards() const {
    // Returned as a list of its own, so a caller can take cards off the board while going through
    // it.
    Cards board;
    if (!gameData) return board;
    for (const LayerData& layer : gameData->layerList) {
        for (const CardData* card : layer.Cards()) board.push_back(cardUIdic.at(card));
    }
    return board;
}

CardUI& GameTable::GetCardUI() {
    // `views` owns the views and `unUseCardList` only points at idle ones, so a view is made just
    // when none is idle.
    if (unUseCardList.empty()) {
        views.push_back(std::make_unique<CardUI>(Templates::Instantiate(kCardTemplate, cardPool), layout));
        views.back()->onClick = [this](CardUI& cardUI) { OnCardItemClicked(cardUI); };
        return *views.back();
    }
    CardUI& cardUI = *unUseCardList.back();
    unUseCardList.pop_back();
    return cardUI;
}

void GameTable::RecoveryCardUI(CardUI& cardUI) {
    // Unbind clears `cardData`, so the box flags are reset before it.
    if (CardData* card = cardUI.cardData; card && card->isBlind) card->isBlind = card->isPoo = false;
    cardUI.Unbind();
    cardUI.GetNode().SetParent(cardPool);
    unUseCardList.push_back(&cardUI);
}

void GameTable::RecoveryCardVideo() {
    cardVideo.SetParent(cardPool);
}

// The view leaves the level at once and the pool gets it a moment later. So the triple that wins a level
// shrinks to its end although the next level has begun.
void GameTable::ShrinkAway(CardUI& cardUI, float seconds, std::function<void()> then) {
    // Without its card the view is skipped by EndGame's loop, so it reaches the pool once, at the
    // end of the tween. Its `cardUIdic` entry has to be gone already, since the key is lost here.
    cardUI.Unbind();
    Tween::Scale(cardUI.GetNode(), 0, seconds)
        .During(*this)
        .OnComplete([this, &cardUI, then = std::move(then)] {
            RecoveryCardUI(cardUI);
            if (then) then();
        });
}

void GameTable::TakeOffBoard(CardUI& cardUI) {
    // The layer and `cardUIdic` lose the card together, or BoardCards would look for a missing
    // entry.
    cardUI.cardData->parent->RemoveCard(*cardUI.cardData);
    cardUIdic.erase(cardUI.cardData);
    cardUI.Lift();
}

void GameTable::AddPoints(int points) const {
    if (DisappearCallBack) DisappearCallBack(points);
}

// The callback may replace the level, and itself, so a report is the last thing that any caller does.
void GameTable::ReportGameOver(bool win, bool force) {
    if (state != State::Playing) return;
    // Set before the callback, which may bind a new level and so return it to Playing. A forced
    // loss gives Over, a plain one Lost.
    state = win || force ? State::Over : State::Lost;
    // Held in a copy, so the running function survives a new `onGameOver`.
    if (const auto report = onGameOver) report(win, force);
}

}  // namespace tuppo
