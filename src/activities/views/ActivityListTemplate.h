#pragma once

#include <map>

#include "activities/views/ActivityView.h"

namespace tuppo {

class CommodityItemScript;

/// The view of a promotion whose offers are the rows of a scrolling list.
class ActivityListTemplate : public ActivityView {
public:
    /// A fault in the frame throws; one in the rows goes to `onError`.
    void BindData(Data* data, const OnSuccess& onSuccess, const OnError& onError) override;
    /// Replaces the rows, which refer to the offers from then on. Without offers neither callback runs.
    void LoadCommodityItem(std::vector<CommodityGroup>& commodityGroups, const OnSuccess& onSuccess,
                           const OnError& onError);

private:
    static constexpr const char* commodiytPrefabAssetPath = "Prefabs/CommodiytItemPrefab";

    void OnCreate() override;
    void AddRow(CommodityGroup& offer);

    Node* commodityContent = nullptr;
    /// By the key of the offer's remaining count.
    std::map<std::string, Handle<CommodityItemScript>> commodityDictionary;
};

}  // namespace tuppo
