/*
 * Reads a width from the template's attributes and, when the node is created under Thai, writes it
 * to the node's OutlineEx and refreshes that; in other languages the outline keeps its own width.
 */
#include "shell/widgets/RedefineOutLine.h"

#include "engine/template/Attributes.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/text/Localization.h"
#include "engine/ui/OutlineEx.h"

namespace tuppo {

REGISTER_COMPONENT(RedefineOutLine)

void RedefineOutLine::Configure(const Attributes& attributes) {
    thaiOutLineSize = attributes.GetInt("thaiOutLineSize");
}

void RedefineOutLine::OnCreate() {
    if (Localization::CurrentLanguage().name != "Thai") return;
    auto& outline = GetNode().Get<OutlineEx>();
    outline.OutlineWidth = thaiOutLineSize;
    outline._Refresh();
}

}  // namespace tuppo
