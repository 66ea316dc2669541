/*
 * Scrolls by moving the content node itself, so going back to the top means resetting its
 * position.
 */
#include "modes/adventure/AdventureRulePanel.h"

#include "engine/template/ComponentRegistry.h"

namespace tuppo {

REGISTER_COMPONENT(AdventureRulePanel, Close)

void AdventureRulePanel::OnCreate() {
    content = &Part("content");
}

void AdventureRulePanel::ScrollToTop() {
    content->SetPosition({});
}

}  // namespace tuppo
