#pragma once

#include "engine/scene/Node.h"

namespace tuppo {

/// Takes the list on its node back to its first row whenever it is shown.
class templeListScrollReset : public Component {
    void OnEnable() override;
};

}  // namespace tuppo
