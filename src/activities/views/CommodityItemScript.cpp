/*
 * Fills one row of the offer list and handles taps on its button. BindData stores the offer,
 * builds its items, starts its count, and then sets up the button and the count display from
 * those. The offer's releaseType decides whether a tap reports an immediate gain or asks for a
 * reward video. The listener is looked up at each tap, so a change of listener after binding takes
 * effect.
 */
#include "activities/views/CommodityItemScript.h"

#include <fmt/format.h>

#include "activities/ImageLoader.h"
#include "activities/LanguageMar.h"
#include "activities/RemainingCount.h"
#include "activities/ZubActivityManager.h"
#include "adsdk/ZubRewardVideoAd.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace tuppo {
namespace {

constexpr Color kUsedUpButton{0.7075F, 0.7075F, 0.7075F, 1};
constexpr Color kUsedUpCount{0.4528F, 0.4528F, 0.4528F, 1};
constexpr Color kUsedUpLogo{0, 0, 0, 0.298F};

}  // namespace

REGISTER_COMPONENT(CommodityItemScript)

void CommodityItemScript::OnCreate() {
    propObjectContent = &Part("propObjectContent");
    btn = &Part<Button>("btn");
    btnText = &Part<Text>("btnText");
    BtnLogoImg = &Part<Image>("BtnLogoImg");
    remainNumText = &Part<Text>("remainNumText");
    // Taken before payIcon is loaded onto the same image, so that a used-up row can return to this
    // shape.
    blankButton = Part<Image>("btn").GetSprite();
}

void CommodityItemScript::BindData(const std::string& acitvityId, CommodityGroup& commodity) {
    ActivityID = acitvityId;
    placementId = commodity.placementId;
    commodityGroup = &commodity;
    LoadAllProp(commodity.propGroup);
    // The count has to begin before UpdateRemainedStatus reads it below.
    RemainingCount(ActivityID, placementId).Begin(commodity.limit);
    BindButton();
    UpdateRemainedStatus();
}

void CommodityItemScript::LoadAllProp(const std::vector<PropGroup>& propGroups) {
    if (propGroups.empty()) return;
    propObjectContent->DestroyChildren();
    // The loop adds each item's width to this, so three items of 80 end at 240; without the reset
    // the old width would be added too.
    propObjectContent->SetWidth(0);
    for (const PropGroup& prop : propGroups) {
        Node& item = Templates::Instantiate(propObjectPrefabAssetPath, *propObjectContent);
        propObjectContent->SetWidth(propObjectContent->Size().x + item.Size().x);
        ImageLoader::GetInstance().LoadImage(&item.At<Image>("PropImage"), prop.propIcon);
        // An amount of 5 is shown as "x5"; for 0 the text of the prefab stays.
        if (prop.propNum != 0) item.At<Text>("PropNum").SetText("x" + std::to_string(prop.propNum));
    }
}

void CommodityItemScript::BindButton() {
    switch (commodityGroup->releaseType) {
        case ReleaseType::AtOnce:
            btn->SetOnTap("GainFree", *this, [this] { GainFree(); });
            SetLabel("receive");
            HideLogo();
            break;
        case ReleaseType::AfterVideo:
            btn->SetOnTap("ShowAd", *this, [this] { ShowAd(placementId); });
            SetLabel("free");
            BtnLogoImg->GetNode().SetActive(true);
            break;
        // This type gets no tap handler and no label from here; the button keeps what the template
        // gave it.
        case ReleaseType::None: HideLogo(); break;
    }
}

void CommodityItemScript::SetLabel(const std::string& wordKey) {
    // The word is also written into the offer record, which is why the row needs the offer as
    // mutable.
    commodityGroup->btnStr = LanguageMar::Word(wordKey);
    btnText->SetText(commodityGroup->btnStr);
}

void CommodityItemScript::HideLogo() {
    BtnLogoImg->GetNode().SetActive(false);
    Node& label = btnText->GetNode();
    // The label no longer shares the button with the logo, so anchor, pivot and a zero offset
    // place it in the middle.
    label.SetAnchor(Vec2(0.5F));
    label.SetPivot(Vec2(0.5F));
    label.SetPosition({});
}

void CommodityItemScript::UpdateRemainedStatus() {
    const int remaining = RemainingCount(ActivityID, placementId).Get();
    remainNumText->SetText(fmt::format("{}{}次", LanguageMar::Word("remain"), remaining));
    auto& face = btn->GetNode().Get<Image>();
    // With something left, only the button's picture is set; everything below is the used-up look.
    if (remaining > 0) return ImageLoader::GetInstance().LoadImage(&face, commodityGroup->payIcon);
    face.SetSprite(blankButton);
    face.SetColor(kUsedUpButton);
    remainNumText->SetColor(kUsedUpCount);
    BtnLogoImg->SetColor(kUsedUpLogo);
    // Greying alone would not stop taps, so the button is switched off as well.
    btn->SetInteractable(false);
}

void CommodityItemScript::ShowAd(const std::string& placement) {
    ShowRewardVideo(placement);
    if (auto* listener = ZubActivityManager::Instance().Listener()) listener->onAdShow();
}

void CommodityItemScript::ShowRewardVideo(const std::string& placement) {
    const auto video = ZubSDK::ZubRewardVideoAd::GetZubRewardVideoAd();
    // Without an ad object, or without a video ready for this placement, the method returns and
    // nothing is played.
    if (!video) return;
    if (!video->IsRewardVideoAvailable(placement)) return Log::Debug("RewardVideo is not avaliable");
    Log::Debug("ShowRewardVideo");
    video->ShowRewardVideo(placement);
}

void CommodityItemScript::GainFree() {
    if (auto* listener = ZubActivityManager::Instance().Listener()) listener->onReceiveimmediately();
}

}  // namespace tuppo
