/*
 * Packs bitmaps left to right onto shelves, rows of fixed height stacked down a square page. Add
 * pads the bitmap, gets a place from ShelfFor, uploads it and moves the shelf's `next` along. A
 * spare page is not among `pages` until ShelfFor takes it, so the destructor deletes both without
 * deleting one twice.
 */
#include "engine/render/Atlas.h"

#include <algorithm>

namespace tuppo {
namespace {
/// Clear pixels round each bitmap, so that filtering never reaches a neighbour.
constexpr int kMargin = 1;
}  // namespace

Atlas::~Atlas() {
    for (const TextureId page : pages) device.DeleteTexture(page);
    if (spare) device.DeleteTexture(*spare);
}

bool Atlas::MakeSpare() {
    if (spare) return false;
    spare = device.CreateTexture({side, side});
    return true;
}

bool Atlas::Suits(Pixels size) const {
    return size.x * size.y <= side * side / 6 && std::max(size.x, size.y) <= side * 3 / 4;
}

TextureRegion Atlas::Add(const Bitmap& bitmap) {
    const Bitmap padded = bitmap.Padded(kMargin);
    Shelf& shelf = ShelfFor(padded.size);
    device.Upload(shelf.page, shelf.next, padded);
    // Rows go in from the top, so the picture's bottom edge has the larger v; the region returned
    // swaps the two to make `uv.min` the bottom left.
    const Vec2 topLeft = Vec2(shelf.next + kMargin) / static_cast<float>(side);
    const Vec2 bottomRight = topLeft + Vec2(bitmap.size) / static_cast<float>(side);
    shelf.next.x += padded.size.x;
    return {shelf.page,
            {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}},
            0.5F / static_cast<float>(side)};
}

Atlas::Shelf& Atlas::ShelfFor(Pixels size) {
    constexpr int kHeightStep = 16;
    // A height of 33 becomes 48, and then shelves from 48 to 72 will do.
    const int height = (size.y + kHeightStep - 1) / kHeightStep * kHeightStep;
    for (Shelf& shelf : shelves) {
        const bool isSnug = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (isSnug && shelf.next.x + size.x <= side) return shelf;
    }
    if (pages.empty() || nextShelfTop + height > side) {
        pages.push_back(spare ? *std::exchange(spare, std::nullopt) : device.CreateTexture({side, side}));
        nextShelfTop = 0;
    }
    shelves.push_back({pages.back(), {0, nextShelfTop}, height});
    nextShelfTop += height;
    return shelves.back();
}

}  // namespace tuppo
