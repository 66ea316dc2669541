#pragma once

#include "core/screen/GiveupDialog.h"

namespace tuppo {

/// Asks before a crazy-third try is given up.
class PopupPanel_CrazyGiveup : public GiveupDialog<PopupPanel_CrazyGiveup> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/PopupCrazyGiveupPanel";
    static constexpr const char* kCaseType = "game_giveuplv3";
};

}  // namespace tuppo
