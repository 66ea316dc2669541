#pragma once

#include "core/board/GameData.h"

namespace tuppo {

/// Where the running blind-box party hides its boxes in a game of this mode, for RandomCreateGame.
/// Nothing without a party, without its layer settings, and outside the daily and crazy-third levels.
std::optional<BlindBoxLayers> PartyBlindBoxes(Mode mode);

}  // namespace tuppo
