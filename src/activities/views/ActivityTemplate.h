#pragma once

#include "activities/views/ActivityView.h"

namespace tuppo {

/// The view of a promotion with a single offer. Of several offers it shows the last.
class ActivityTemplate : public ActivityView {
public:
    using DisplaySource = tuppo::DisplaySource;

    /// Never throws.
    void BindData(Data* data, const OnSuccess& onSuccess, const OnError& onError) override;
    bool IsUsedUp() const override;
    /// Replaces the item tiles, unless there are no items.
    void LoadAllProp(const std::vector<PropGroup>& propGroups);

    // Handlers for the offer's button. An offer's items mean nothing in this game, so it has none to grant.
    void ShowAd() {}
    void GainFree() {}

    void Configure(const Attributes& attributes) override;

private:
    static constexpr const char* prefabAssetPath = "Prefabs/PropBackgroundImage_1";

    void OnCreate() override;
    void BindOffer(const CommodityGroup& offer);

    Image* promoImg = nullptr;
    Node* content = nullptr;
    float imageWidth = 0;
    Node* btn = nullptr;
    std::string placementId;
};

}  // namespace tuppo
