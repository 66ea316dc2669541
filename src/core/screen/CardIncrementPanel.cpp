/*
 * Counts the opening of an extra-place offer towards the ad pacing, then leaves the panel's
 * behaviour to the shared Offer.
 */
#include "core/screen/CardIncrementPanel.h"

#include "adsdk/policy/NoAdsUtil.h"
#include "engine/template/ComponentRegistry.h"

namespace tuppo {

REGISTER_COMPONENT(CardIncrementPanel, OnClickConfirm, OnClickClose)

void CardIncrementPanel::Show(std::shared_ptr<GameData> level, Callback callback, GameItemType itemType) {
    NoAdsUtil::Instance().AddShowAdCount();
    Offer(std::move(level), itemType, std::move(callback));
}

}  // namespace tuppo
