/*
 * Shows a promotion's offers as rows stacked in one container. BindData fills the shared frame
 * first and then builds the rows, because each row's count is stored under the ActivityID that
 * BindFrame sets. BindFrame also rejects a missing tempConfig, which the next step dereferences.
 */
#include "activities/views/ActivityListTemplate.h"

#include "activities/RemainingCount.h"
#include "activities/views/CommodityItemScript.h"
#include "engine/Engine.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Templates.h"
#include "services/analytics/FirebaseLog.h"

namespace tuppo {

REGISTER_COMPONENT(ActivityListTemplate)

void ActivityListTemplate::OnCreate() {
    ActivityView::OnCreate();
    commodityContent = &Part("commodityContent");
    Engine::onQuit.Subscribe(
        *this, [this] { FirebaseLog::LogActiveClose(ActivityID, FirebaseLog::CLOSE_TYPR_APPLICATION_QUIT); });
}

void ActivityListTemplate::BindData(Data* data, const OnSuccess& onSuccess, const OnError& onError) {
    if (!data) return;
    BindFrame(*data, "ac2");
    LoadCommodityItem(data->tempConfig->commodityGroup, onSuccess, onError);
}

void ActivityListTemplate::LoadCommodityItem(std::vector<CommodityGroup>& commodityGroups,
                                             const OnSuccess& onSuccess, const OnError& onError) {
    if (commodityGroups.empty()) return;
    const auto build = [&] {
        // Rows, height and dictionary are reset together: AddRow adds to the height, and keys left
        // from an earlier binding would make the same offers look like duplicates.
        commodityContent->DestroyChildren();
        commodityContent->SetHeight(0);
        commodityDictionary.clear();
        for (CommodityGroup& offer : commodityGroups) AddRow(offer);
        onSuccess();
    };
    Attempt(build, onError);
}

void ActivityListTemplate::AddRow(CommodityGroup& offer) {
    Node& node = Templates::Instantiate(commodiytPrefabAssetPath, *commodityContent);
    // The container grows by each row's height, so three rows of 100 make it 300 high.
    commodityContent->SetHeight(commodityContent->Size().y + node.Size().y);
    auto& row = node.Get<CommodityItemScript>();
    // A repeated placementId yields the same key, so emplace fails and the exception ends the
    // build; Attempt passes it to onError. The check precedes the binding, so the duplicate never
    // queues a picture.
    if (!commodityDictionary.emplace(RemainingCount(ActivityID, offer.placementId).key, row).second)
        throw std::invalid_argument("two offers are called " + offer.placementId);
    row.BindData(ActivityID, offer);
}

}  // namespace tuppo
