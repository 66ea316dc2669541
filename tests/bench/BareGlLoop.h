#pragma once

#include <array>

#include "engine/scene/Geometry.h"

namespace tuppo {

/// The yardstick for frame times: a background and 300 blended card-sized quads, drawn with plain OpenGL
/// calls and nothing of the engine. A context must be current.
class BareGlLoop {
public:
    static constexpr int kCards = 300;
    /// On the reference canvas.
    static Rect CardRect(int index);

    BareGlLoop();
    ~BareGlLoop();

    /// Draws, and waits for the pixels.
    void Frame() const;

private:
    unsigned program = 0;
    unsigned buffer = 0;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> textures{};
};

}  // namespace tuppo
