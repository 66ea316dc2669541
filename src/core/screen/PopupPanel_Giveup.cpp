/*
 * Fills the give-up dialog with the worn skin and, unless the revive is used, a hint with a red
 * phrase.
 */
#include "core/screen/PopupPanel_Giveup.h"

#include "core/board/GameData.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameHelper.h"
#include "shell/player/SkinController.h"

namespace tuppo {
namespace {

constexpr float kHintHeight = 200;

}  // namespace

REGISTER_COMPONENT(PopupPanel_Giveup, Giveup, CloseGiveup, TrayAgain)

void PopupPanel_Giveup::UpdatePageData() {
    GetNode().At<Image>("Content/Image").SetSprite(SkinController::Instance().getUserSkin());
    // Without a running level the revive counts as unused.
    const bool reviveUsed =
        GameData::usingGame && GameData::usingGame->ItemStatus(GameItemType::Revive) == GameItemStatus::Used;
    Text& hint = GetNode().At<Text>("Content/Text");
    hint.GetNode().SetActive(!reviveUsed);
    hint.SetRichParameter("Chance",
                          "<color=#FE0000>" + GameHelper::GetTranslation("Giveup/Revive") + "</color>");
    // Worked out from the size at creation, so repeated updates do not add up: a height of 900
    // becomes 700 each time.
    GetNode().SetSizeDelta(contentSize - Vec2(0, reviveUsed ? kHintHeight : 0));
}

}  // namespace tuppo
