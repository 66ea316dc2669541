/*
 * Shows one title at a time. Show first puts up the texts for a title without a holder, then asks
 * HonorRankController for the board; on success ShowHolder writes the holder's name and skin over
 * them. The same `type` selects the title, its description and its tab.
 */
#include "modes/ranking/PopupPanel_Honor.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/ranking/HonorRankController.h"
#include "shell/player/SkinController.h"

namespace tuppo {
namespace {

struct Honour {
    const char* titleTerm;
    const RankUserData* (HonorRankController::*holder)() const;
};

// By type, as are the tabs.
constexpr Honour kHonours[] = {
    {"HonorRank/King", &HonorRankController::GetKing},
    {"HonorRank/Quick", &HonorRankController::GetQuick},
    {"HonorRank/First", &HonorRankController::GetFirst},
};

bool IsHonour(int type) {
    return type >= 0 && type < std::ssize(kHonours);
}

}  // namespace

REGISTER_COMPONENT(PopupPanel_Honor, ShowKing, ShowQuick, ShowFirst, Close)

void PopupPanel_Honor::OnCreate() {
    Title = &Part<Text>("Title");
    nickName = &Part<Text>("nickName");
    des = &Part<Text>("des");
    icon = &Part<Image>("icon");
}

void PopupPanel_Honor::Show(int type) {
    if (IsHonour(type)) Title->SetTerm(kHonours[type].titleTerm);
    des->SetTerm("HonorRank/Des_" + std::to_string(type));
    // The placeholders go in before the request, because a fresh board answers at once and they
    // would otherwise overwrite the holder.
    nickName->SetTerm("HonorRank/None");
    icon->SetSprite(SkinController::Instance().getUserSkin());
    for (Node* tab : Part("tabs").Children()) tab->At("selected").SetActive(tab->SiblingIndex() == type);

    // A reply for a tab chosen earlier must not write over this one, so the callback is bound to a
    // renewed scope.
    showing.Renew();
    HonorRankController::Instance().RequestRank(showing.Bind([this, type](bool ok) {
        if (ok && IsHonour(type)) ShowHolder(type);
    }));
}

void PopupPanel_Honor::ShowHolder(int type) {
    const RankUserData* holder = std::invoke(kHonours[type].holder, HonorRankController::Instance());
    if (!holder) return;
    nickName->SetText(holder->nickname);
    icon->SetSprite(SkinController::Instance().getSkinFromNumber(holder->skinId));
}

}  // namespace tuppo
