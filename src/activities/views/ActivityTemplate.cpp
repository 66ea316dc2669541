/*
 * Shows a promotion's offer directly in the frame, with a picture on the button and one tile per
 * item. BindData runs the frame and the offers inside one Attempt, so a fault in either reaches
 * onError. BindOffer records the placementId with which IsUsedUp later looks up the remaining
 * count.
 */
#include "activities/views/ActivityTemplate.h"

#include "activities/ImageLoader.h"
#include "activities/RemainingCount.h"
#include "engine/template/Attributes.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Templates.h"
#include "engine/ui/Text.h"

namespace tuppo {

REGISTER_COMPONENT(ActivityTemplate, ShowAd, GainFree)

void ActivityTemplate::Configure(const Attributes& attributes) {
    ActivityView::Configure(attributes);
    imageWidth = attributes.GetFloat("imageWidth");
}

void ActivityTemplate::OnCreate() {
    ActivityView::OnCreate();
    promoImg = &Part<Image>("promoImg");
    content = &Part("content");
    btn = &Part("btn");
}

void ActivityTemplate::BindData(Data* data, const OnSuccess& onSuccess, const OnError& onError) {
    if (!data) return;
    const auto bind = [&] {
        BindFrame(*data, "ac1");
        const std::vector<CommodityGroup>& offers = data->tempConfig->commodityGroup;
        for (const CommodityGroup& offer : offers) BindOffer(offer);
        // This is still inside the guarded part, so an exception thrown by the success callback is
        // reported to onError as well.
        if (!offers.empty()) onSuccess();
    };
    Attempt(bind, onError);
}

void ActivityTemplate::BindOffer(const CommodityGroup& offer) {
    // Each offer overwrites this field, so after offers "a" and "b" IsUsedUp asks about "b",
    // although both counts have been started.
    placementId = offer.placementId;
    RemainingCount(ActivityID, placementId).Begin(offer.limit);
    ImageLoader::GetInstance().LoadImage(promoImg, offer.discountIcon);
    ImageLoader::GetInstance().LoadImage(&btn->Get<Image>(), offer.payIcon);
    LoadAllProp(offer.propGroup);
}

void ActivityTemplate::LoadAllProp(const std::vector<PropGroup>& propGroups) {
    if (propGroups.empty()) return;
    content->DestroyChildren();
    for (const PropGroup& prop : propGroups) {
        Node& tile = Templates::Instantiate(prefabAssetPath, *content);
        // The width comes from the template's imageWidth attribute and replaces the one the tile's
        // prefab brings.
        tile.SetWidth(imageWidth);
        tile.At<Text>("NumText1").SetText(std::to_string(prop.propNum));
        ImageLoader::GetInstance().LoadImage(&tile.At<Image>("PropInnerBackgroundImage_1/PropImage_1"),
                                             prop.propIcon);
    }
}

bool ActivityTemplate::IsUsedUp() const {
    return RemainingCount(ActivityID, placementId).IsUsedUp();
}

}  // namespace tuppo
