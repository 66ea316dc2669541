/*
 * Draws a fixed scene with bare OpenGL ES 3. The constructor puts all vertices into one static
 * buffer, the background's first and the cards' after them, and Frame only binds and draws. Both
 * sides rely on that order and on six vertices per quad.
 */
#include "bench/BareGlLoop.h"

#include <GLES3/gl3.h>

#include <cstdint>
#include <vector>

namespace tuppo {
namespace {

constexpr Vec2 kCanvas{810, 1440};
constexpr Vec2 kCard{92, 100};
// Canvas and screen share the 9:16 shape, at a scale of 8/9. A card of 92 by 100 thus covers about
// 82 by 89 pixels, the size of its texture.
constexpr Pixels kScreen{720, 1280};
constexpr int kCorners = 6;

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 corner;
out vec2 uv;
void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); uv = corner.zw; })";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while attached to the program.
    glDeleteShader(shader);
}

GLuint MakeTexture(Pixels size, std::uint32_t color) {
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.x) * size.y, color);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default filter expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return texture;
}

void AddQuad(std::vector<Vec2>& vertices, const Rect& rect) {
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}) {
        // The uv doubles as the blend weight between the rect's corners. Canvas 0 to 810 becomes
        // -1 to 1, so x = 405 lands on 0.
        vertices.push_back(glm::mix(rect.min, rect.max, uv) / kCanvas * 2.F - 1.F);
        vertices.push_back(uv);
    }
}

}  // namespace

Rect BareGlLoop::CardRect(int index) {
    // Steps of half a card on a 16 by 19 grid, so cards overlap. The column repeats after 16 and
    // the row after 19, so the first 304 places differ, enough for 300 cards. Card 1 takes column
    // 7, row 11: (336, 850).
    const Vec2 corner = Vec2(14, 300) + Vec2(index * 7 % 16, index * 11 % 19) * kCard / 2.F;
    return {corner, corner + kCard};
}

BareGlLoop::BareGlLoop() : program(glCreateProgram()) {
    Attach(program, GL_VERTEX_SHADER, kVertexShader);
    Attach(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program);
    textures = {MakeTexture(kScreen, 0xFF3FA86B), MakeTexture({82, 89}, 0xE0C8D8E0)};

    std::vector<Vec2> vertices;
    AddQuad(vertices, {{0, 0}, kCanvas});
    for (int i = 0; i < kCards; ++i) AddQuad(vertices, CardRect(i));
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vec2), vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Four tightly packed floats: position, then uv. The call records the bound buffer in the
    // bound vertex array, so both must be bound by now.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
}

BareGlLoop::~BareGlLoop() {
    glDeleteTextures(2, textures.data());
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

void BareGlLoop::Frame() const {
    glViewport(0, 0, kScreen.x, kScreen.y);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // The source counts in full, so texture colours are taken as already multiplied by alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program);
    glBindVertexArray(vertexArray);
    // The sampler keeps its initial value, texture unit 0, so that unit must be the active one.
    glBindTexture(GL_TEXTURE_2D, textures[0]);
    glDrawArrays(GL_TRIANGLES, 0, kCorners);
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    glDrawArrays(GL_TRIANGLES, kCorners, kCards * kCorners);
    glBindVertexArray(0);
    // Blocks until drawing is done, so a timed frame includes the GPU's work.
    glFinish();
}

}  // namespace tuppo
