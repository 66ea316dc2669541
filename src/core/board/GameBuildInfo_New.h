#pragma once

#include <map>
#include <vector>

#include "core/board/CardData.h"
#include "core/board/MapData.h"

namespace tuppo {

/// One level of a map in the form that the board is built from.
struct GameBuildInfo_New {
    GameBuildInfo_New() = default;
    /// Throws for a key that is not a decimal integer.
    GameBuildInfo_New(const LevelLayers& cardDic, const LevelTriples& cardTypeDic);

    /// The cards by layer index, 0 at the bottom.
    std::map<int, std::vector<CardBuildData>> cardsDic;
    /// The number of layers.
    int level = 0;
    int cardWidth = kCardGridSize;
    int cardHeight = kCardGridSize;
    /// The pool's faces, and beside them how many cards of each it holds.
    std::vector<CardType> cardType;
    std::vector<int> cardTypeCount;
    /// In the order of the map's text, which need not be the order of the layers.
    std::vector<int> layerCardCount;
};

}  // namespace tuppo
