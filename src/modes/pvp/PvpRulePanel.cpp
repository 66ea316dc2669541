/*
 * Registers the rules popup, whose only action is to close.
 */
#include "modes/pvp/PvpRulePanel.h"

#include "engine/template/ComponentRegistry.h"

namespace tuppo {

REGISTER_COMPONENT(PvpRulePanel, Close)

}  // namespace tuppo
