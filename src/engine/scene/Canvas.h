#pragma once

#include <cstdint>

#include "engine/scene/Geometry.h"

namespace tuppo {

/// The plane that every node lies on, in units: origin at the bottom left, y up.
class Canvas {
public:
    static constexpr Vec2 kReferenceResolution{810, 1440};

    /// Fixes the canvas size from the screen's shape, so that the reference resolution just fits in it.
    static void Init(Pixels screen);
    /// A later resize scales the canvas and leaves bars at its sides.
    static void Resize(Pixels window);

    static Vec2 Size();
    static Rect Bounds() { return {{}, Size()}; }
    /// The screen's size at start.
    static Pixels ScreenSize();
    static Pixels WindowSize();
    static float PixelsPerUnit();

    /// Window pixels count from the top left.
    static Vec2 FromWindow(Vec2 pixel);
    static Vec2 ToWindow(Vec2 point);
    /// The size nearest to this one that spans whole pixels, one at least.
    static Vec2 WholePixels(Vec2 size) {
        return glm::max(glm::round(size * PixelsPerUnit()), 1.F) / PixelsPerUnit();
    }

    /// Something that can be seen has changed since the last drawing.
    static bool IsDirty() { return dirty; }
    static void MarkDirty() { dirty = true; }
    /// From any thread: a coming frame finds the canvas dirty, and a sleeping loop wakes for it.
    static void MarkDirtySoon();
    /// Numbers the drawings, so that a node can tell whether the last one reached it.
    static std::uint64_t Drawing() { return drawing; }
    static void BeginDrawing() { ++drawing; }
    static void EndDrawing() { dirty = false; }

private:
    static inline bool dirty = true;
    static inline std::uint64_t drawing = 1;
};

}  // namespace tuppo
