#pragma once

#include "engine/scene/Node.h"

namespace tuppo {

/// Fills the text on its node with the promotions' word whose key is the node's name.
class LoadWord : public Component {
    void OnStart() override;
};

}  // namespace tuppo
