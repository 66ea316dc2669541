/*
 * Turns translation terms, error texts, skin ids and reward labels into the toasts and pictures of
 * the match screens, with every term translated in ShowPvpToast, so callers pass keys and not
 * finished text.
 */
#include "modes/pvp/PvpCommon.h"

#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "services/net/NetManager.h"
#include "shell/GameHelper.h"
#include "shell/player/SkinController.h"

namespace tuppo {

void ShowPvpToast(std::string_view term) {
    GameHelper::ShowToast(GameHelper::GetTranslation(term));
}

void ShowPvpError(std::string_view errorText,
                  std::initializer_list<std::pair<int, std::string_view>> termsByCode) {
    // Without a code this stays empty and equals no listed number, so the connection error below
    // is shown.
    const std::optional<int> refusal = NetManager::ErrorCode(errorText);
    for (const auto& [code, term] : termsByCode) {
        if (refusal == code) return ShowPvpToast(term);
    }
    ShowPvpToast("Pvp/ConnectError");
}

void ShowTuppo(Image& image, int skinId) {
    image.SetSprite(SkinController::Instance().getSkinFromId(skinId));
}

void ShowPvpGift(Image& image, std::string_view rewardLabel) {
    const std::string path = fmt::format("Textures/Pvp/invite-pvp-gift-{}", rewardLabel);
    Log::Debug(path);
    image.SetSprite(path);
}

}  // namespace tuppo
