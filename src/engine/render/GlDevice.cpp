#include "engine/render/GlDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "engine/base/Resources.h"
#include "engine/scene/Canvas.h"

namespace tuppo {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor, kUvBox, kOutlineColor };

constexpr Color kBarColor = Color::Bytes(0x2B, 0x33, 0x24);
constexpr std::array kShaderPaths = {"Zub/Plain", "Zub/OutlineEx"};

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const std::array pieces = {"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "",
                               source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint Link(const std::string& path) {
    const GLuint program = glCreateProgram();
    const std::string source = Resources::Read(path).value_or("");
    AttachStage(program, GL_VERTEX_SHADER, source);
    AttachStage(program, GL_FRAGMENT_SHADER, source);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    std::array<char, 512> message{};
    glGetProgramInfoLog(program, message.size(), nullptr, message.data());
    throw std::runtime_error("the shader " + path + " does not build: " + message.data());
}

template <class Vertex>
void Fill(GLuint buffer, const std::vector<Vertex>& vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
}

template <class Vertex>
void Point(Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
}

void Clear(Color color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// A rectangle of the canvas as OpenGL counts: x, y from the bottom left, width, height.
std::array<int, 4> ToGl(const Rect& rect) {
    const Pixels bottomLeft = glm::round(Canvas::ToWindow(rect.min));
    const Pixels topRight = glm::round(Canvas::ToWindow(rect.max));
    return {bottomLeft.x, Canvas::WindowSize().y - bottomLeft.y, std::max(topRight.x - bottomLeft.x, 0),
            std::max(bottomLeft.y - topRight.y, 0)};
}

}  // namespace

GlDevice::GlDevice() {
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &outlineBuffer);
}

GlDevice::~GlDevice() {
    for (const GLuint program : programs) glDeleteProgram(program);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &outlineBuffer);
}

TextureId GlDevice::CreateTexture(Pixels size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void GlDevice::Upload(TextureId texture, Pixels topLeft, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, topLeft.y, bitmap.size.x, bitmap.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

void GlDevice::DeleteTexture(TextureId texture) {
    glDeleteTextures(1, &texture);
}

void GlDevice::Draw(Color backdrop, std::span<const Batch> batches) {
    glViewport(0, 0, Canvas::WindowSize().x, Canvas::WindowSize().y);
    glDisable(GL_SCISSOR_TEST);
    const std::array<int, 4> canvas = ToGl(Canvas::Bounds());
    if (Pixels(canvas[2], canvas[3]) != Canvas::WindowSize()) {
        Clear(kBarColor);
        glEnable(GL_SCISSOR_TEST);
        std::apply(glScissor, canvas);
    }
    Clear(backdrop);
    glEnable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Batch& batch : batches) DrawBatch(batch);
}

void GlDevice::UseProgram(Shader shader) {
    const auto index = static_cast<std::size_t>(shader);
    if (programs[index] == 0) programs[index] = Link(kShaderPaths[index]);
    glUseProgram(programs[index]);

    const Vec2 window = Canvas::WindowSize();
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
        Fill(outlineBuffer, batch.outlines);
        Point<OutlineVertex>(kUvBox, 4, GL_FLOAT, offsetof(OutlineVertex, uvBox));
        Point<OutlineVertex>(kOutlineColor, 4, GL_UNSIGNED_BYTE, offsetof(OutlineVertex, color));
    } else {
        glDisableVertexAttribArray(kUvBox);
        glDisableVertexAttribArray(kOutlineColor);
    }
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.vertices.size()));
}

Bitmap GlDevice::ReadPixels() {
    Bitmap bitmap(Canvas::WindowSize());
    glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    const auto row = [&](std::ptrdiff_t y) { return bitmap.pixels.begin() + y * bitmap.size.x; };
    for (int y = 0; y < bitmap.size.y / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(bitmap.size.y - 1 - y));
    return bitmap;
}

}  // namespace tuppo
