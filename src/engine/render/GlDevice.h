#pragma once

#include <array>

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

    /// By Shader; each is compiled when it is first used.
    std::array<unsigned, 2> programs{};
    unsigned vertexBuffer = 0;
    unsigned outlineBuffer = 0;
};

}  // namespace tuppo
