#pragma once

#include "core/screen/GiveupDialog.h"

namespace tuppo {

/// Asks before a daily or adventure level is given up, and reminds the player of an unused revive.
class PopupPanel_Giveup : public GiveupDialog<PopupPanel_Giveup> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/PopupGiveupPanel";
    static constexpr const char* kCaseType = "game_giveup";

    void UpdatePageData();
    void TrayAgain() { CloseGiveup(); }

private:
    void OnCreate() override { contentSize = GetNode().SizeDelta(); }

    Vec2 contentSize{};
};

}  // namespace tuppo
