/*
 * Turns a map level's text keys and triple counts into the indexes and card counts that dealing
 * uses.
 */
#include "core/board/GameBuildInfo_New.h"

#include <stdexcept>

#include "engine/base/Strings.h"

namespace tuppo {
namespace {

/// Maps number their layers and faces from 1.
int IndexOfKey(const std::string& key) {
    const std::optional<int> number = ParseInt(key);
    if (!number) throw std::invalid_argument("Map key is not a number: " + key);
    return *number - 1;
}

}  // namespace

// Key "1" becomes index 0. The face and count lists are filled together, so equal positions in
// them belong to the same face.
GameBuildInfo_New::GameBuildInfo_New(const LevelLayers& cardDic, const LevelTriples& cardTypeDic) {
    for (const auto& [key, cards] : cardDic) {
        cardsDic[IndexOfKey(key)] = cards;
        ++level;
        layerCardCount.push_back(static_cast<int>(cards.size()));
    }
    for (const auto& [key, triples] : cardTypeDic) {
        cardType.push_back(static_cast<CardType>(IndexOfKey(key)));
        cardTypeCount.push_back(kTriple * triples);
    }
}

}  // namespace tuppo
