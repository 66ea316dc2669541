/*
 * Copies the party's layer settings for a game in Mode::DEFAULT. Another mode, switched-off cards
 * or a null settings pointer give nullopt before the pointer is read.
 */
#include "core/table/BlindBoxParty.h"

#include "modes/events/ZubActivityConfig.h"

namespace tuppo {

std::optional<BlindBoxLayers> PartyBlindBoxes(Mode mode) {
    const ZubActivityConfig& events = ZubActivityConfig::Instance();
    const BlindboxLayerData* layers = events.BlindBoxLayers();
    if (mode != Mode::DEFAULT || !events.AreBlindBoxCardsOn() || !layers) return std::nullopt;
    return BlindBoxLayers{layers->dataTypeA,     layers->dataTypeB,     layers->dataTypeC,
                          layers->dataTypeMustA, layers->dataTypeMustB, layers->dataTypeSpecial};
}

}  // namespace tuppo
