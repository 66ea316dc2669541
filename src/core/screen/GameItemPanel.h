#pragma once

#include "core/screen/OfferPanel.h"

namespace tuppo {

/// Offers a tool that the player does not own, or the revive of a lost level.
class GameItemPanel : public OfferPanel {
public:
    void Show(std::shared_ptr<GameData> level, GameItemType gameItem, Callback callback);

private:
    std::string OutcomeEvent() const override;
    void ShowConfirmLabel();
};

}  // namespace tuppo
