/*
 * Keeps a layer's cards in two indexes, one by exact position and one by box, and passes covering
 * down to the layers below. Only cards that share a box are compared, which spares a search of
 * whole layers. Adding covers just the cards already filed underneath, so a card put in below
 * others does not receive their covering here; CoverCountOn gives what one upper layer
 * contributes.
 */
#include "core/board/LayerData.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace tuppo {
namespace {

std::int64_t Key(int x, int y) {
    // Distinct as long as y stays within 0 to 9999: (3, 12) gives 30012, but (0, 10000) and (1, 0)
    // would meet.
    return std::int64_t{x} * 10000 + y;
}

/// Calls `visit(x, y)` for the one, two or four boxes that a card in box (boxX, boxY) touches.
template <class Visitor>
void ForEachBox(const CardData& card, int boxX, int boxY, Visitor visit) {
    if (card.deltaX > 0) visit(boxX + 1, boxY);
    if (card.deltaY > 0) visit(boxX, boxY + 1);
    if (card.deltaX > 0 && card.deltaY > 0) visit(boxX + 1, boxY + 1);
    visit(boxX, boxY);
}

}  // namespace

void LayerData::AddCard(CardData& card, int x, int y) {
    card.SetXY(*this, x, y);
    // Comes before the box lists and the covering, so a taken position throws with both still
    // untouched. The running number is spent even then, which leaves a gap but keeps the order.
    if (!cardsDic.try_emplace(Key(card.globalX, card.globalY), FiledCard{&card, cardsAdded++}).second)
        throw std::runtime_error(
            fmt::format("Card is Exit!!!!!  in Layer-({}, {})", card.globalX, card.globalY));
    ForEachBox(card, card.boxX, card.boxY,
               [&](int boxX, int boxY) { GetBoxCardList(boxX, boxY).push_back(&card); });
    DealChild_New(card, card.boxX, card.boxY, DealType::Cover);
}

CardData* LayerData::RemoveCard(int x, int y) {
    const std::int64_t key = Key(x + layerX, y + layerY);
    const auto filed = cardsDic.find(key);
    if (filed == cardsDic.end()) return nullptr;
    // Refers to the card itself, not to the map's entry, so it stays valid after the erase.
    CardData& card = *filed->second.card;
    card.OnRemove();
    DealChild_New(card, card.boxX, card.boxY, DealType::Uncover);
    cardsDic.erase(key);
    ForEachBox(card, card.boxX, card.boxY,
               [&](int boxX, int boxY) { std::erase(GetBoxCardList(boxX, boxY), &card); });
    return &card;
}

bool LayerData::HaveCard(int x, int y) const {
    return cardsDic.contains(Key(x + layerX, y + layerY));
}

std::vector<CardData*> LayerData::Cards() const {
    std::vector<FiledCard> filed;
    filed.reserve(cardsDic.size());
    for (const auto& [key, each] : cardsDic) filed.push_back(each);
    // The hash map yields no dependable order, so the running number from AddCard restores it.
    std::ranges::sort(filed, {}, &FiledCard::order);
    std::vector<CardData*> cards;
    cards.reserve(filed.size());
    for (const FiledCard& each : filed) cards.push_back(each.card);
    return cards;
}

std::vector<CardData*>& LayerData::GetBoxCardList(int boxX, int boxY) {
    return cardsDic_Box[Key(boxX, boxY)];
}

int LayerData::CoverCountOn(const CardData& lowerCard) const {
    int count = 0;
    ForEachBox(lowerCard, lowerCard.boxX, lowerCard.boxY, [&](int boxX, int boxY) {
        const auto box = cardsDic_Box.find(Key(boxX, boxY));
        if (box == cardsDic_Box.end()) return;
        // Counts shared boxes, not cards: a masking card that shares two boxes with the lower one
        // adds 2. Deal_New counts the same way, so the two agree.
        for (const CardData* card : box->second) count += card->IsCardMasked(lowerCard);
    });
    return count;
}

void LayerData::DealChild_New(const CardData& sourceCard, int boxX, int boxY, DealType dealType) {
    for (LayerData* layer = downLayer; layer; layer = layer->downLayer)
        ForEachBox(sourceCard, boxX, boxY,
                   [&](int x, int y) { Deal_New(*layer, sourceCard, x, y, dealType); });
}

void LayerData::Deal_New(LayerData& targetLayer, const CardData& sourceCard, int boxX, int boxY,
                         DealType dealType) {
    const auto box = targetLayer.cardsDic_Box.find(Key(boxX, boxY));
    if (box == targetLayer.cardsDic_Box.end()) return;
    for (CardData* card : box->second) {
        if (!card->IsCardMasked(sourceCard)) continue;
        if (dealType == DealType::Cover)
            card->AddUpcount();
        else
            card->RemoveUpCount();
    }
}

}  // namespace tuppo
