/*
 * Opens the shared offer for a tool or the revive and words its confirm button to suit the item's
 * status.
 */
#include "core/screen/GameItemPanel.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "shell/Constant.h"

namespace tuppo {

REGISTER_COMPONENT(GameItemPanel, OnClickConfirm, OnClickClose)

void GameItemPanel::Show(std::shared_ptr<GameData> level, GameItemType gameItem, Callback callback) {
    Offer(std::move(level), gameItem, std::move(callback));
    // Comes after Offer, because the label depends on targetItem and Status(), which belong to the
    // item on offer.
    ShowConfirmLabel();
}

void GameItemPanel::ShowConfirmLabel() {
    Text& confirmText = Part<Text>("confirmText");
    switch (Status()) {
        case GameItemStatus::DontHave: return confirmText.SetTerm("Item/GetItem");
        case GameItemStatus::NotUse: return confirmText.SetTerm("Item/UseItem");
        case GameItemStatus::Activity: return confirmText.SetTerm("Activity/free_" + Name(targetItem));
        // The button keeps its last label.
        case GameItemStatus::Used: return;
    }
}

std::string GameItemPanel::OutcomeEvent() const {
    return "Get" + Constant::GameItemName.at(targetItem);
}

}  // namespace tuppo
