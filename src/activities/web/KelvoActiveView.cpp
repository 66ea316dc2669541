/*
 * Registers the behaviourless marker component, so that it is in the component registry.
 */
#include "activities/web/KelvoActiveView.h"

#include "engine/template/ComponentRegistry.h"

namespace tuppo {

REGISTER_COMPONENT(KelvoActiveView)

}  // namespace tuppo
