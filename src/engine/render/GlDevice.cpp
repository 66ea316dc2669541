/*
 * Draws batches of triangles into the window with OpenGL. Draw clears the bars and the canvas,
 * then DrawBatch sets program, blending, clip, texture and vertex data for each batch in turn, and
 * DrawTriangles splits it into runs by sampler. CreateTexture records the size that DrawTriangles
 * needs to choose one. Programs are linked on first use, so a shader that does not build throws
 * out of Draw and not out of the constructor.
 */
#include "engine/render/GlDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "engine/base/Resources.h"
#include "engine/scene/Canvas.h"

namespace tuppo {
namespace {

// These are attribute locations. Link binds no names to them, so the shader sources must use the
// same numbers.
enum Attribute : GLuint { kPosition, kUv, kColor, kUvBox, kOutlineColor };

constexpr Color kBarColor = Color::Bytes(0x2B, 0x33, 0x24);
// In the order of the Shader enum, whose value UseProgram takes as the index.
constexpr std::array kShaderPaths = {"Zub/Plain", "Zub/OutlineEx"};

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    // The version directive has to come first, so it and the define are put before the text of the
    // file. Both stages compile the same file, and VERTEX tells them apart.
    const std::array pieces = {"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "",
                               source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it stays until the program that it is attached to is deleted.
    glDeleteShader(shader);
}

GLuint Link(const std::string& path) {
    const GLuint program = glCreateProgram();
    const std::string source = Resources::Read(path).value_or("");
    AttachStage(program, GL_VERTEX_SHADER, source);
    AttachStage(program, GL_FRAGMENT_SHADER, source);
    glLinkProgram(program);
    // A stage that failed to compile makes the link fail too, so this one check covers both.
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    std::array<char, 512> message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    throw std::runtime_error("the shader " + path + " does not build: " + message.data());
}

// Leaves the buffer bound, which the calls of Point after it depend on: OpenGL ties an attribute
// to the buffer bound at that moment.
template <class Vertex>
void Fill(GLuint buffer, const std::vector<Vertex>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
}

template <class Vertex>
void Point(Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
}

constexpr int kCorners = 3;

/// Of a pixel.
constexpr float kTolerance = 1e-3F;

bool AreNear(Vec2 a, Vec2 b) {
    return glm::all(glm::lessThan(glm::abs(a - b), Vec2(kTolerance)));
}

/// Whether nearest sampling paints this triangle as filtering would: it shows its texels one to a pixel and
/// whole, shifted by whole pixels, or it shows a single spot, as a plain colour does.
bool ShowsTexelsWhole(std::span<const DrawVertex, kCorners> corners, Vec2 textureSize) {
    const auto isAtFirstSpot = [&](const DrawVertex& corner) { return corner.uv == corners[0].uv; };
    if (std::ranges::all_of(corners, isAtFirstSpot)) return true;
    // Pictures lie either way up in a texture.
    for (const float upward : {1.F, -1.F}) {
        // Where the texture's origin would fall in the window. If a corner at (10, 20) shows texel
        // (0, 0) and one at (42, 52) shows texel (32, 32), both give (10, 20). Equal offsets mean
        // neither scaling nor turning, and a whole number means that texels meet pixels squarely;
        // at (10.5, 20) filtering would blend neighbours.
        const auto offset = [&](const DrawVertex& corner) {
            return Canvas::ToWindow(corner.position) - corner.uv * textureSize * Vec2(1, upward);
        };
        const Vec2 first = offset(corners[0]);
        const bool isShifted =
            AreNear(first, glm::round(first)) && std::ranges::all_of(corners, [&](const DrawVertex& corner) {
                return AreNear(offset(corner), first);
            });
        if (isShifted) return true;
    }
    return false;
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// A rectangle of the canvas as OpenGL counts: x, y from the bottom left, width, height.
std::array<int, 4> ToGl(const Rect& rect) {
    // Window y runs downwards here and OpenGL's upwards: in a window 600 high, edges at 500 and
    // 100 give y = 100 and a height of 400. Rounding the edges, not the size, makes rectangles
    // that share an edge meet without a gap. Sizes stop at 0 because glScissor rejects negative
    // ones.
    const Pixels bottomLeft = glm::round(Canvas::ToWindow(rect.min));
    const Pixels topRight = glm::round(Canvas::ToWindow(rect.max));
    return {bottomLeft.x, Canvas::WindowSize().y - bottomLeft.y, std::max(topRight.x - bottomLeft.x, 0),
            std::max(bottomLeft.y - topRight.y, 0)};
}

}  // namespace

GlDevice::GlDevice() {
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &outlineBuffer);
    glGenSamplers(samplers.size(), samplers.data());
    for (const GLuint sampler : samplers) {
        // The first filters and the second takes the nearest texel, the order that DrawTriangles
        // indexes by. While bound, a sampler overrides the texture's own settings.
        const GLint filter = sampler == samplers[0] ? GL_LINEAR : GL_NEAREST;
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
}

GlDevice::~GlDevice() {
    for (const GLuint program : programs) glDeleteProgram(program);
    glDeleteSamplers(samplers.size(), samplers.data());
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &outlineBuffer);
}

TextureId GlDevice::CreateTexture(Pixels size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    // The default minifying filter expects mipmaps, and there is only one level here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    textureSizes[texture] = size;
    return texture;
}

void GlDevice::Upload(TextureId texture, Pixels topLeft, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // The rectangle must lie within the texture, or OpenGL rejects the upload whole.
    glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, topLeft.y, bitmap.size.x, bitmap.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

void GlDevice::DeleteTexture(TextureId texture) {
    glDeleteTextures(1, &texture);
    textureSizes.erase(texture);
}

void GlDevice::Draw(Color backdrop, std::span<const Batch> batches) {
    glViewport(0, 0, Canvas::WindowSize().x, Canvas::WindowSize().y);
    // glClear respects the scissor, and the previous frame left it on, so without this the bars
    // would not be cleared.
    glDisable(GL_SCISSOR_TEST);
    const std::array<int, 4> canvas = ToGl(Canvas::Bounds());
    if (Pixels(canvas[2], canvas[3]) != Canvas::WindowSize()) {
        Clear(kBarColor);
        glEnable(GL_SCISSOR_TEST);
        std::apply(glScissor, canvas);
    }
    Clear(backdrop);
    glEnable(GL_SCISSOR_TEST);
    // The colours are premultiplied, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Batch& batch : batches) DrawBatch(batch);
    // Leaves each texture to its own filtering for whoever draws next in this context.
    glBindSampler(0, 0);
}

void GlDevice::UseProgram(Shader shader) {
    const auto index = static_cast<std::size_t>(shader);
    if (programs[index] == 0) programs[index] = Link(kShaderPaths[index]);
    glUseProgram(programs[index]);

    const Vec2 window = Canvas::WindowSize();
    // Clip space is 2 wide: with 800 pixels at 2 to a unit, the scale is 2 * 2 / 800 = 0.005, and
    // 400 units span it. A canvas origin at the window's bottom left becomes (-1, -1), the sign of
    // y being turned.
    const Vec2 scale = 2 * Canvas::PixelsPerUnit() / window;
    const Vec2 origin = (Canvas::ToWindow({0, 0}) / window * 2.F - 1.F) * Vec2(1, -1);
    glUniform4f(glGetUniformLocation(programs[index], "toClip"), scale.x, scale.y, origin.x, origin.y);
}

void GlDevice::DrawBatch(const Batch& batch) {
    UseProgram(batch.shader);
    batch.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    std::apply(glScissor, ToGl(batch.clip));
    glBindTexture(GL_TEXTURE_2D, batch.texture);

    Fill(vertexBuffer, batch.vertices);
    Point<DrawVertex>(kPosition, 2, GL_FLOAT, offsetof(DrawVertex, position));
    Point<DrawVertex>(kUv, 2, GL_FLOAT, offsetof(DrawVertex, uv));
    Point<DrawVertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
    if (batch.shader == Shader::Outline) {
        // The second buffer runs parallel to the first, so `outlines` needs one entry for each
        // vertex.
        Fill(outlineBuffer, batch.outlines);
        Point<OutlineVertex>(kUvBox, 4, GL_FLOAT, offsetof(OutlineVertex, uvBox));
        Point<OutlineVertex>(kOutlineColor, 4, GL_UNSIGNED_BYTE, offsetof(OutlineVertex, color));
    } else {
        // Left enabled after an outline batch, these would still read that batch's buffer, which
        // may be shorter than this draw.
        glDisableVertexAttribArray(kUvBox);
        glDisableVertexAttribArray(kOutlineColor);
    }
    DrawTriangles(batch);
}

void GlDevice::DrawTriangles(const Batch& batch) {
    const std::span<const DrawVertex> corners(batch.vertices);
    const auto drawRun = [&](std::size_t begin, std::size_t end, bool isWhole) {
        glBindSampler(0, samplers[isWhole ? 1 : 0]);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(begin), static_cast<GLsizei>(end - begin));
    };
    const auto size = textureSizes.find(batch.texture);
    // The outline shader reads around each texel.
    if (batch.shader == Shader::Outline || size == textureSizes.end())
        return drawRun(0, corners.size(), false);
    std::size_t begun = 0;
    bool runIsWhole = false;
    for (std::size_t at = 0; at + kCorners <= corners.size(); at += kCorners) {
        const bool isWhole = ShowsTexelsWhole(corners.subspan(at).first<kCorners>(), Vec2(size->second));
        // Whole, whole, filtered gives a draw of vertices 0 to 6 and then one from 6. Runs are
        // never regrouped, since blended triangles that overlap depend on their order. At the
        // first triangle there is no earlier run to draw.
        if (at != begun && isWhole != runIsWhole) {
            drawRun(begun, at, runIsWhole);
            begun = at;
        }
        runIsWhole = isWhole;
    }
    // Draws the last run, which the loop leaves open; an empty batch has none.
    if (begun < corners.size()) drawRun(begun, corners.size(), runIsWhole);
}

Bitmap GlDevice::ReadPixels() {
    Bitmap bitmap(Canvas::WindowSize());
    glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&](std::ptrdiff_t y) { return bitmap.pixels.begin() + y * bitmap.size.x; };
    // OpenGL returns the bottom row first and a Bitmap starts at the top. Of 5 rows, 0 swaps with
    // 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < bitmap.size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(bitmap.size.y - 1 - y));
    return bitmap;
}

}  // namespace tuppo
