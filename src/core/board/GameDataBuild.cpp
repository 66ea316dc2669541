/*
 * Deals a level from its build data. Empty layers are made first, then the pool of cards with
 * drawn faces, then each layer's origin is measured, because card positions are stored relative to
 * it. Cards are laid from the bottom layer up, and blind boxes are hidden last, when it is settled
 * which cards are covered.
 */
#include <algorithm>
#include <stdexcept>

#include "core/board/GameData.h"
#include "core/board/RandomIndexUtil.h"
#include "engine/base/Log.h"

namespace tuppo {
namespace {

constexpr std::array kBlindKindOfSetting = {BlindCardType::Wolf, BlindCardType::Heart, BlindCardType::Broom,
                                            BlindCardType::Poo,  BlindCardType::Paper, BlindCardType::Leaf};
constexpr int kBandSetting = -1;
constexpr int kLayersBetweenBands = 3;

/// The smallest and largest of some grid coordinates.
struct Extent {
    // The starting values suit coordinates from 0 to 999, where the first one added replaces low.
    int low = 999;
    int high = 0;

    void Add(int value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    int Length() const { return high - low; }
};

// Layers are numbered by position, so a gap in the map's layer numbers ends here with an exception
// instead of an empty layer.
const std::vector<CardBuildData>& CardsOf(const GameBuildInfo_New& info, const LayerData& layer) {
    const auto cards = info.cardsDic.find(layer.level);
    if (cards == info.cardsDic.end())
        throw std::out_of_range(fmt::format("The map has no layer {}", layer.level + 1));
    return cards->second;
}

}  // namespace

// Runs on from level to level, so ids do not repeat when a new level starts.
int GameData::_nextCardId = 0;

void GameData::RandomCreateGame(GameBuildInfo_New buildInfo, std::optional<BlindBoxLayers> blindBoxes) {
    buildInfo_New = std::move(buildInfo);
    cardWidth = buildInfo_New.cardWidth;
    cardHeight = buildInfo_New.cardHeight;
    for (int i = 0; i < buildInfo_New.level; ++i) AddLayer(LAYER_TYPE_NONE);
    const std::vector<CardData*> poolCards = MakePool();
    RandomIndexUtil<CardData*> pool(poolCards);
    MeasureLayers();
    Log::Debug("table : {} -- {} | {} -- {}", tableX, tableY, tableWidth, tableHeight);

    // From the bottom up, because a new card covers those below it and is never covered itself.
    for (LayerData& layer : layerList) {
        layer.realLayerX = layer.layerX - tableX;
        layer.realLayerY = layer.layerY - tableY;
        Log::Debug("layers : {} | {} -- {}", layerList.size(), layer.layerX, layer.layerY);
        for (const CardBuildData& place : CardsOf(buildInfo_New, layer)) {
            // A positive type fixes the face, counted from 1, so 3 gives face 2. Otherwise the
            // place draws a card from the pool. The pool's pointers survive MakeCard, since the
            // deque grows only at its end.
            CardData& card =
                place.type > 0 ? MakeCard(static_cast<CardType>(place.type - 1)) : *pool.GetNextItem();
            AddCardToLayer(card, layer.level, place.col - layer.layerX, place.row - layer.layerY);
        }
    }
    // Checked after the last place has drawn, when the pool should be used up.
    if (pool.endPos() > 0) throw std::runtime_error("Map Data Is Wrong !!!!!!!!!!!!!!");
    if (blindBoxes && level > 0) MarkBlindCards(*blindBoxes);
}

CardData& GameData::MakeCard(CardType type) {
    return cards.emplace_back(_nextCardId++, type);
}

std::vector<CardData*> GameData::MakePool() {
    std::vector<CardData*> pool;
    for (std::size_t face = 0; face < buildInfo_New.cardType.size(); ++face) {
        for (int i = 0; i < buildInfo_New.cardTypeCount[face]; ++i)
            pool.push_back(&MakeCard(buildInfo_New.cardType[face]));
    }
    return pool;
}

// Lengths run between top left corners and leave out the card's own size: cards at columns 8 and
// 24 give a width of 16.
void GameData::MeasureLayers() {
    Extent tableCols, tableRows;
    for (LayerData& layer : layerList) {
        Extent cols, rows;
        for (const CardBuildData& place : CardsOf(buildInfo_New, layer)) {
            cols.Add(place.col);
            rows.Add(place.row);
            tableCols.Add(place.col);
            tableRows.Add(place.row);
        }
        layer.layerX = cols.low;
        layer.layerY = rows.low;
        layer.layerWidth = cols.Length();
        layer.layerHeight = rows.Length();
    }
    tableX = tableCols.low;
    tableY = tableRows.low;
    tableWidth = tableCols.Length();
    tableHeight = tableRows.Length();
}

void GameData::MarkBlindCards(const BlindBoxLayers& settings) {
    const int total = static_cast<int>(layerList.size());
    Log::Debug("level:{}", total);
    int rank = 0;
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const int setting = settings[i];
        // Fixed layers count here too, so they push later bands deeper.
        if (setting != 0) ++rank;
        const int band = total - kLayersBetweenBands * rank;
        // With 10 layers, a band of rank 1 covers indexes 7 and 8, and one of rank 2 covers 4 and
        // 5. With 5 layers, rank 2 gives -1, which leaves index 0 alone, and rank 3 ends below 0,
        // so nothing is marked. A fixed setting of 2 in 10 layers means index 8, and one beyond
        // the layer count is ignored.
        if (setting == kBandSetting)
            MarkBlindCard(kBlindKindOfSetting[i], std::max(band, 0), band + 1);
        else if (setting > 0 && setting <= total)
            MarkBlindCard(kBlindKindOfSetting[i], total - setting, total - setting);
    }
}

// Both ends of the range are included. One card is picked at random among those that are covered
// and not yet blind, so no card gets two kinds. Without such a card the kind is left out of this
// level.
void GameData::MarkBlindCard(BlindCardType kind, int firstLayer, int lastLayer) {
    std::vector<CardData*> candidates;
    for (int index = firstLayer; index <= lastLayer; ++index) {
        for (CardData* card : layerList[index].Cards()) {
            if (!card->selectable && !card->isBlind) candidates.push_back(card);
        }
    }
    if (candidates.empty()) return;
    CardData& chosen = *candidates[Random().Next(static_cast<int>(candidates.size()))];
    chosen.isBlind = true;
    chosen.blindType = kind;
}

}  // namespace tuppo
