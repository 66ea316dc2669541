#pragma once

#include <optional>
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
    /// Makes the page that the next Add to begin one will take, unless there is one already. True when it
    /// made one.
    bool MakeSpare();
    /// Of those in use.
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
    /// Making a page takes a few milliseconds, which a drawing with time to spare can take on.
    std::optional<TextureId> spare;
    std::vector<Shelf> shelves;
    int nextShelfTop = 0;
};

}  // namespace tuppo
