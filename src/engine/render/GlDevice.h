#pragma once

#include <array>
#include <unordered_map>

#include "engine/render/GraphicsDevice.h"

namespace tuppo {

/// Paints with OpenGL ES 3. A context must be current for as long as it lives.
class GlDevice : public GraphicsDevice {
public:
    GlDevice();
    ~GlDevice() override;

    TextureId CreateTexture(Pixels size) override;
    void Upload(TextureId texture, Pixels topLeft, const Bitmap& bitmap) override;
    void DeleteTexture(TextureId texture) override;
    void Draw(Color backdrop, std::span<const Batch> batches) override;

    /// What the last Draw painted. Call it before the frame is presented.
    static Bitmap ReadPixels();

private:
    void UseProgram(Shader shader);
    void DrawBatch(const Batch& batch);
    /// Draws the triangles in order, each run of them with the sampler that paints it for less.
    void DrawTriangles(const Batch& batch);

    /// By Shader; each is compiled when it is first used.
    std::array<unsigned, 2> programs{};
    /// Filtering, and the nearest texel, which paints the same where each pixel shows one texel whole.
    std::array<unsigned, 2> samplers{};
    std::unordered_map<TextureId, Pixels> textureSizes;
    unsigned vertexBuffer = 0;
    unsigned outlineBuffer = 0;
};

}  // namespace tuppo
