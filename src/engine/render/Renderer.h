#pragma once

#include <span>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneWalk.h"

namespace tuppo {

/// Turns the node tree into a few batches of triangles and has a device paint them.
class Renderer {
public:
    /// The device must outlive the renderer.
    explicit Renderer(GraphicsDevice& device) : device(device), textures(device) {}

    void Draw();
    /// Of the last drawing.
    int DrawCalls() const { return static_cast<int>(batchCount); }

private:
    void FlattenStacks();
    void RebuildStaleMeshes();
    void Add(const PlacedNode& placed, bool blends);
    Batch& BatchFor(const MeshPart& part, bool blends, const Rect& clip, const Rect& bounds);

    GraphicsDevice& device;
    TextureCache textures;
    std::vector<PlacedNode> graphics;
    /// Kept from frame to frame for their memory; the first `batchCount` are in use.
    std::vector<Batch> batches;
    std::size_t batchCount = 0;
};

}  // namespace tuppo
