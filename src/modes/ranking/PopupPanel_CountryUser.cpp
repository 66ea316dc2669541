/*
 * Fills a card with one player's country and place, nickname, time and skin. OnCreate looks up the
 * parts that Show writes through, so it has to run first.
 */
#include "modes/ranking/PopupPanel_CountryUser.h"

#include "engine/base/Strings.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameHelper.h"
#include "shell/player/SkinController.h"

namespace tuppo {

REGISTER_COMPONENT(PopupPanel_CountryUser, Close)

std::string PlaceText(int rank) {
    // The wording comes from the translation, so each language can put the number where it needs
    // it.
    return Replace(GameHelper::GetTranslation("Home/rank_Number"), "{count}", std::to_string(rank));
}

Sprite SkinOf(const UserProfile& player) {
    return SkinController::Instance().getSkinFromNumber(player.skinId);
}

void PopupPanel_CountryUser::OnCreate() {
    Title = &Part<Text>("Title");
    nickName = &Part<Text>("nickName");
    des = &Part<Text>("des");
    icon = &Part<Image>("icon");
}

void PopupPanel_CountryUser::Show(const UserProfile& userInfo, int rank) {
    Title->SetText(userInfo.country + " " + PlaceText(rank));
    nickName->SetText(userInfo.nickname);
    // The time is split into whole minutes and leftover seconds, without padding: 125 gives 2 and
    // 5.
    des->SetText(FillPlaceholders(GameHelper::GetTranslation("GameEnd/CostTime"),
                                  {{"{mm}", std::to_string(userInfo.successTime / 60)},
                                   {"{ss}", std::to_string(userInfo.successTime % 60)}}));
    icon->SetSprite(SkinOf(userInfo));
}

}  // namespace tuppo
