/*
 * Shows a won level's prize and grants it in the same step. RefreshUI looks the code up, picks a
 * layout and passes the prize to Grant, which goes by its kind: a single skin is drawn, added, set
 * as the user's and sent to the server, a picture is only shown, and the top prize adds every rare
 * skin. Since granting is part of RefreshUI, each call with a skin prize grants anew.
 */
#include "modes/adventure/AdventureSuccessPanel.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/adventure/AdventurePrize.h"
#include "services/net/NetRequest.h"
#include "shell/ImageUtil.h"
#include "shell/player/SkinController.h"
#include "shell/player/UserDataController.h"

namespace tuppo {
namespace {

using enum AdventurePrize::Kind;

constexpr int kGeneralSkins[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15};
constexpr int kRareSkins[] = {14, 16, 17, 18};
// Also listed in kRareSkins, so the loop in Grant has added it before it is set as the user's
// skin.
constexpr int kUltimateSkin = 18;

/// One that the player lacks, for as long as there is one.
int DrawSkin(std::span<const int> skins) {
    std::vector<int> candidates;
    std::ranges::copy_if(skins, std::back_inserter(candidates),
                         [](int skinId) { return !SkinController::Instance().HasOwner(skinId); });
    // Once all are owned, the whole list is used again, so the pool is not empty and a win may
    // repeat a skin. With 14 and 17 owned, a rare draw is between 16 and 18.
    const std::span<const int> pool = candidates.empty() ? skins : candidates;
    return pool[Random().Next(static_cast<int>(pool.size()))];
}

}  // namespace

REGISTER_COMPONENT(AdventureSuccessPanel, Close)

void AdventureSuccessPanel::OnCreate() {
    _emptyLayout = &Part("_emptyLayout");
    _defaultLayout = &Part("_defaultLayout");
    _defaultIcon = &Part<Image>("_defaultIcon");
    _ultimateLayout = &Part("_ultimateLayout");
    _prizeType = &Part<Text>("_prizeType");
    _prizeName = &Part<Text>("_prizeName");
}

void AdventureSuccessPanel::RefreshUI(const std::string& prizeId) {
    TrackPage("SuccessPage_Activity");
    const AdventurePrize* prize = AdventurePrize::Find(prizeId);
    // The three conditions exclude each other (no prize, the top prize, anything else), so one
    // layout shows at a time, whatever an earlier call left active.
    _emptyLayout->SetActive(!prize);
    _defaultLayout->SetActive(prize && prize->kind != AllRareSkins);
    _ultimateLayout->SetActive(prize && prize->kind == AllRareSkins);
    _prizeType->GetNode().SetActive(prize != nullptr);
    _prizeName->GetNode().SetActive(prize != nullptr);
    if (!prize) return;
    _prizeType->SetTerm(prize->typeTerm);
    _prizeName->SetTerm(prize->nameTerm);
    Grant(*prize);
}

void AdventureSuccessPanel::Grant(const AdventurePrize& prize) {
    switch (prize.kind) {
        case GeneralSkin: return GrantOneOf(kGeneralSkins);
        case RareSkin: return GrantOneOf(kRareSkins);
        case Picture:
            _defaultIcon->SetSprite(fmt::format("Textures/LargePrize/ic-prize{}", prize.code));
            return _defaultIcon->SetNativeSize();
        case AllRareSkins:
            for (const int skinId : kRareSkins) SkinController::Instance().AddNewSkin(skinId);
            return UserDataController::Instance().SetUserSkin(kUltimateSkin);
    }
}

void AdventureSuccessPanel::GrantOneOf(std::span<const int> skins) {
    const int skinId = DrawSkin(skins);
    SkinController::Instance().AddNewSkin(skinId);
    UserDataController::Instance().SetUserSkin(skinId);
    ImageUtil::SetSprite(*_defaultIcon, SkinController::Instance().getSkinFromId(skinId));
    AddSkinToServer(skinId);
}

void AdventureSuccessPanel::AddSkinToServer(int skinId) {
    // This operation alone counts skins from 0, as the game does.
    AddSkinData data{.unionId = NetRequest::unionId(), .skinId = std::to_string(skinId)};
    data.SetSingn();
    // The skin has been added locally by now and both callbacks only log, so the reply changes
    // nothing here.
    const auto note = [](const std::string&) { Log::Debug("VAR"); };
    NetRequest::AddSkinToServer(data, note, note);
}

}  // namespace tuppo
