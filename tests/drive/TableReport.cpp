/*
 * Renders the live game table as JSON: board cards in full, with the centre of their nodes on
 * screen, bar and belt cards as face numbers alone.
 */
#include "drive/TableReport.h"

#include "core/table/GameTable.h"
#include "drive/Screen.h"

namespace tuppo {
namespace {

// Keeps the order and the duplicates of the cards, so types 3, 3, 5 give [3,3,5].
Json Faces(const GameTable::Cards& cards) {
    Json faces = Json::array();
    for (const CardUI* card : cards) faces.push_back(static_cast<int>(card->cardData->type));
    return faces;
}

Json Describe(const CardUI& view) {
    const CardData& card = *view.cardData;
    const Vec2 center = Screen::CenterOf(view.GetNode());
    return {{"id", card.id},
            {"face", static_cast<int>(card.type)},
            {"layer", card.parent->level},
            {"col", card.globalX},
            {"row", card.globalY},
            {"free", card.selectable},
            {"blind", card.isBlind},
            {"soiled", card.isPoo},
            {"x", center.x},
            {"y", center.y}};
}

}  // namespace

Json TableReport() {
    // Without a live table this goes out as it stands, so the keys are the same either way and a
    // null level tells no table from an empty one.
    Json report = {{"level", nullptr},
                   {"cards", Json::array()},
                   {"bar", Json::array()},
                   {"belt", Json::array()},
                   {"barPlaces", 0}};
    const GameTable* table = GameTable::Live();
    if (!table) return report;
    report["level"] = table->Game()->level;
    for (const CardUI* view : table->BoardCards()) report["cards"].push_back(Describe(*view));
    report["bar"] = Faces(table->BarCards());
    report["belt"] = Faces(table->BeltCards());
    report["barPlaces"] = table->MAX_SELECT_COUNT;
    return report;
}

}  // namespace tuppo
