#pragma once

#include "engine/scene/Node.h"

namespace tuppo {

/// Marks a node as a promotion's view. It has no behaviour.
class KelvoActiveView : public Component {};

}  // namespace tuppo
