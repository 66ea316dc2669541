#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Mesh.h"

namespace tuppo {

/// A corner on the canvas, with its colour premultiplied.
struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    std::array<std::uint8_t, 4> color;
};

/// What the outline shader needs beside each DrawVertex.
struct OutlineVertex {
    Rect uvBox;
    std::array<std::uint8_t, 4> color;
};

/// The triangles of one draw call.
struct Batch {
    TextureId texture = 0;
    Shader shader = Shader::Plain;
    /// Off for what replaces the pixels under it.
    bool blends = true;
    Rect clip;
    Rect bounds;
    std::vector<DrawVertex> vertices;
    std::vector<OutlineVertex> outlines;
};

/// What the renderer needs of the graphics hardware.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// Its pixels are undefined until they are uploaded.
    virtual TextureId CreateTexture(Pixels size) = 0;
    virtual void Upload(TextureId texture, Pixels topLeft, const Bitmap& bitmap) = 0;
    virtual void DeleteTexture(TextureId texture) = 0;
    /// Paints a whole frame on a canvas of the given colour.
    virtual void Draw(Color backdrop, std::span<const Batch> batches) = 0;
};

/// Paints nothing, for counting draw calls and timing the engine's own work.
class NullDevice : public GraphicsDevice {
public:
    TextureId CreateTexture(Pixels) override { return ++lastTexture; }
    void Upload(TextureId, Pixels, const Bitmap&) override {}
    void DeleteTexture(TextureId) override {}
    void Draw(Color, std::span<const Batch>) override {}

private:
    TextureId lastTexture = 0;
};

}  // namespace tuppo
