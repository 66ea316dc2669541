#pragma once

#include "core/screen/OfferPanel.h"

namespace tuppo {

/// Offers one more place in the bar, or on the crazy-third belt.
class CardIncrementPanel : public OfferPanel {
public:
    void Show(std::shared_ptr<GameData> level, Callback callback,
              GameItemType itemType = GameItemType::CardIncrement);

private:
    std::string OutcomeEvent() const override { return "GetAddLocation"; }
};

}  // namespace tuppo
