#pragma once

#include <vector>

#include "engine/render/GraphicsDevice.h"

namespace tuppo {

/// Packs bitmaps into square textures, row by row, so that they can be drawn together.
class Atlas {
public:
    /// `side` is a page's, in pixels.
    Atlas(GraphicsDevice& device, int side) : device(device), side(side) {}
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    /// Whether a page has room for several bitmaps of this size.
    bool Suits(Pixels size) const;
    /// Begins a new page when the others are full.
    TextureRegion Add(const Bitmap& bitmap);
    int PageCount() const { return static_cast<int>(pages.size()); }

private:
    struct Shelf {
        TextureId page;
        Pixels next;
        int height;
    };

    Shelf& ShelfFor(Pixels size);

    GraphicsDevice& device;
    int side;
    std::vector<TextureId> pages;
    std::vector<Shelf> shelves;
    int nextShelfTop = 0;
};

}  // namespace tuppo
