/*
 * Holds the one mapping between canvas units and window pixels. Init derives the canvas size from
 * the screen, Resize recomputes the window size and scale, and FromWindow and ToWindow use both.
 * Until Init runs, they work on the reference resolution.
 */
#include "engine/scene/Canvas.h"

#include <algorithm>

#include "engine/base/MainThread.h"

namespace tuppo {
namespace {

Pixels screenSize = Canvas::kReferenceResolution;
Pixels windowSize = screenSize;
Vec2 size = Canvas::kReferenceResolution;
float pixelsPerUnit = 1;

float ScaleToFit(Vec2 inner, Vec2 outer) {
    return std::min(outer.x / inner.x, outer.y / inner.y);
}

/// Whole pixels, so that text stays sharp beside the bars.
Vec2 BarSize() {
    return glm::round((Vec2(windowSize) - size * pixelsPerUnit) * 0.5F);
}

}  // namespace

void Canvas::Init(Pixels screen) {
    screenSize = screen;
    // A 1080 × 2400 screen gives min(1.333, 1.667) = 1.333, so the canvas is 810 × 1800; the outer
    // max absorbs rounding below the reference.
    size = glm::max(Vec2(screen) / ScaleToFit(kReferenceResolution, screen), kReferenceResolution);
    Resize(screen);
}

void Canvas::Resize(Pixels window) {
    // A window of 0 × 0 would make the scale 0, and FromWindow divides by it.
    windowSize = glm::max(window, Pixels(1));
    pixelsPerUnit = ScaleToFit(size, windowSize);
    MarkDirty();
}

void Canvas::MarkDirtySoon() {
    MainThread::Post(Lifetime::Forever(), [] { MarkDirty(); });
}

Vec2 Canvas::Size() {
    return size;
}

Pixels Canvas::ScreenSize() {
    return screenSize;
}

Pixels Canvas::WindowSize() {
    return windowSize;
}

float Canvas::PixelsPerUnit() {
    return pixelsPerUnit;
}

Vec2 Canvas::FromWindow(Vec2 pixel) {
    const Vec2 units = (pixel - BarSize()) / pixelsPerUnit;
    return {units.x, size.y - units.y};
}

Vec2 Canvas::ToWindow(Vec2 point) {
    return Vec2(point.x, size.y - point.y) * pixelsPerUnit + BarSize();
}

}  // namespace tuppo
