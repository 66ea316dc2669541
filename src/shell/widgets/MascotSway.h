#pragma once

#include "engine/scene/Node.h"

namespace tuppo {

/// A mascot's endless idle dance: it stretches and squashes, and tilts the other way with each stretch.
///
/// The pose follows from the time alone. Unlike a chain of tweens, a mascot that is hidden or covered
/// therefore does no work and never wakes the frame loop.
class MascotSway : public Component {
public:
    /// Starts the dance from upright, also on a view that is dancing already; nothing for a missing view.
    /// The height swings by `deltaScale` each way, one swing in `duration`, and the tilt by `rotateValue`
    /// degrees.
    static void Start(Node* view, float deltaScale = 0.1F, float rotateValue = 5, float duration = 0.3F);

private:
    void Update(float deltaTime) override;

    double startTime = 0;
    float deltaScale = 0;
    float rotateValue = 0;
    float duration = 0;
};

}  // namespace tuppo
