/*
 * Looks for the first reason why a level could not be built or played, going from bounds on the
 * lists and layers to the single cards and finally to the pool. Later checks rely on earlier ones:
 * indexes are tested before use, and the number of layers before it is cast. A fault comes back as
 * text for the caller to report.
 */
#include "core/board/LevelCheck.h"

#include <algorithm>
#include <set>

#include "core/board/GameEnums.h"
#include "engine/base/Strings.h"

namespace tuppo {
namespace {

// Far beyond anything that fits a screen, and small enough to build within a frame or two.
constexpr int kMostLayers = 500;
constexpr int kMostCards = 3000;
// The board's boxes and bounds are exact from 0 to this.
constexpr int kLargestCoordinate = 999;

bool Within(std::optional<int> value, int first, int last) {
    return value && *value >= first && *value <= last;
}

std::optional<std::string> FindLayerFault(const std::vector<CardBuildData>& cards) {
    std::set<std::pair<int, int>> taken;
    for (const CardBuildData& card : cards) {
        // Both ends count: 0 is an open position and 33 the last fixed face, CARD33.
        if (!Within(card.type, 0, kCardTypeCount)) return "a card has an unknown face";
        if (!Within(card.col, 0, kLargestCoordinate) || !Within(card.row, 0, kLargestCoordinate))
            return "a card lies off the table";
        if (!taken.emplace(card.col, card.row).second) return "two cards of a layer share a position";
    }
    return std::nullopt;
}

std::optional<std::string> FindPoolFault(const LevelTriples& pool, std::int64_t openPositions) {
    for (const auto& [face, triples] : pool) {
        if (!Within(ParseInt(face), 1, kCardTypeCount)) return "the pool has an unknown face";
        if (!Within(triples, 0, kMostCards)) return "the pool has an impossible count";
        // The bound above keeps the product at 9000 or less. A pool of 2 and 1 triples fits
        // exactly 9 open positions; a remainder in either direction is a fault.
        openPositions -= kTriple * triples;
    }
    if (openPositions != 0) return "the pool does not fit the open positions";
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindLevelFault(const MapData& map, int levelIndex) {
    if (levelIndex < 0 || levelIndex >= std::ssize(map.level) || levelIndex >= std::ssize(map.blockTypeData))
        return "the level is missing";
    const LevelLayers& layers = map.level[levelIndex];
    if (layers.size() > kMostLayers) return "too many layers";

    std::set<int> numbers;
    std::int64_t cardCount = 0;
    std::int64_t openPositions = 0;
    for (const auto& [key, cards] : layers) {
        const std::optional<int> number = ParseInt(key);
        // Different numbers within 1 to n, n of them, leave no gap: with three layers, keys 1, 2
        // and 4 fail because 4 exceeds 3. The range test also guards the dereference.
        if (!Within(number, 1, static_cast<int>(layers.size())) || !numbers.insert(*number).second)
            return "the layers are not numbered from 1 without a gap";
        cardCount += std::ssize(cards);
        // Tested before the layer's cards are walked, so an oversized layer is refused early.
        if (cardCount > kMostCards) return "too many cards";
        if (auto fault = FindLayerFault(cards)) return fault;
        openPositions += std::ranges::count(cards, 0, &CardBuildData::type);
    }
    if (cardCount == 0) return "the level has no cards";
    return FindPoolFault(map.blockTypeData[levelIndex], openPositions);
}

}  // namespace tuppo
