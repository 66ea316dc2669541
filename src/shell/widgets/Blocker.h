#pragma once

#include "engine/scene/Node.h"

namespace tuppo {

/// Hides its node when the player taps anywhere outside it.
class Blocker : public Component {
public:
    /// False when anything under the pointer belongs to a Blocker.
    bool CheckGuiRaycastObjects();

private:
    void OnEnable() override;
    void OnDisable() override { listening.Renew(); }

    /// A press has been seen, so the tap that opened the node does not close it.
    bool state = false;
    Scope listening;
};

}  // namespace tuppo
