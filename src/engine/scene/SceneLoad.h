#pragma once

#include <atomic>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/base/Task.h"
#include "engine/base/Worker.h"

namespace tuppo {

/// Loads a scene in the background, and holds its activation back until it is allowed.
///
/// What takes time is decoding the large pictures that the scene's root lists under `preload`.
class SceneLoad {
public:
    /// The progress at which a load waits for its activation.
    static constexpr float kLoaded = 0.9F;

    explicit SceneLoad(std::string scene);

    /// From 0 to kLoaded.
    float Progress() const { return progress; }
    /// The scene replaces the current one at the end of this frame, even if this object is gone by then.
    void AllowActivation();

private:
    std::string scene;
    std::atomic<float> progress = 0;
    Worker worker;
};

}  // namespace tuppo
