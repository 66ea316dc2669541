#pragma once

#include "engine/scene/Node.h"

namespace tuppo {

/// Keeps its node alive across scene changes, from the moment it starts.
class DontDestoryOnLoad : public Component {
private:
    void OnStart() override;
};

}  // namespace tuppo
