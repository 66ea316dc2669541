#include "activities/views/templeListScrollReset.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/ScrollView.h"

namespace tuppo {

REGISTER_COMPONENT(templeListScrollReset)

void templeListScrollReset::OnEnable() {
    auto& list = GetNode().Get<ScrollView>();
    Node& Content = list.Content();
    // The foot of the canvas lies below any list, so the list's own edge then stops it at the first row.
    Content.SetWorldPosition({Content.WorldPosition().x, 0});
    Content.SetSizeDelta({0, Content.SizeDelta().y});
    Content.SetPosition({0, Content.Position().y});
    list.HoldToEdges();
}

}  // namespace tuppo
