#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/Sprite.h"
#include "engine/text/Fonts.h"

namespace tuppo {

/// A picture as it is needed on screen.
struct PictureRequest {
    Sprite sprite;
    /// The size it is shown at, as a multiple of its native size.
    float scale = 1;
};

/// A rendered glyph; `box` is in pixels from the pen, y up.
struct GlyphRegion {
    TextureRegion region;
    Rect box;
    /// Has colours of its own, which the text's colour must not tint.
    bool isColor = false;
};

/// Keeps pictures and glyphs on the device at the resolution they are shown at, the small ones packed
/// into shared atlases so that they batch.
class TextureCache {
public:
    explicit TextureCache(GraphicsDevice& device);
    ~TextureCache();

    using Deadline = PictureLoader::Clock::time_point;

    /// Starts loading those of the pictures that are missing, side by side on several threads, waits for
    /// them until `waitUntil`, and puts those that have loaded on the device until `uploadUntil`, one at
    /// least. Whenever a picture that it left loading is done, and when it left loaded ones waiting, the
    /// canvas becomes dirty again in a coming frame.
    void Prepare(const std::vector<PictureRequest>& requests, Deadline waitUntil = Deadline::max(),
                 Deadline uploadUntil = Deadline::max());
    /// Pictures are loading or loaded, and not yet on the device.
    bool IsLoading() const { return loader.IsBusy(); }
    /// Whether the picture is on the device.
    bool Has(const PictureRequest& request) const;
    /// Loads the picture, waiting for it, if it is not on the device yet.
    TextureRegion Picture(const PictureRequest& request);
    const GlyphRegion& Glyph(const GlyphKey& key);
    /// A spot of plain white.
    TextureRegion White();

    /// Call before a drawing: drops what has become stale or too much. True when that was everything.
    bool BeginDrawing();
    /// Spares a texture from being dropped as unused.
    void MarkUsed(TextureId texture);
    /// Makes an atlas page that the next new pictures will need, so that their first drawing does not
    /// wait for it: one page a call, for it takes a few milliseconds. With the pages made, lists the
    /// fallback fonts once. Call it when a drawing has time to spare.
    void MakeRoom();
    /// Changes whenever a region handed out before has become invalid.
    std::uint64_t Generation() const { return generation; }

private:
    using PictureKey = PictureLoader::Key;
    struct OwnTexture {
        std::size_t bytes;
        std::uint64_t lastDrawing;
    };

    static PictureKey KeyOf(const PictureRequest& request);
    static Pixels PixelSize(const PictureKey& key);
    TextureRegion Store(const Bitmap& bitmap);
    void DropUnusedPictures();
    void Clear();

    GraphicsDevice& device;
    std::map<PictureKey, TextureRegion> pictures;
    std::map<GlyphKey, GlyphRegion> glyphs;
    std::optional<TextureRegion> white;
    /// Cards, icons and glyphs keep to themselves, so that mascots and frames never scatter them over pages.
    std::optional<Atlas> fine;
    std::optional<Atlas> bulky;
    std::map<TextureId, OwnTexture> ownTextures;
    float pixelsPerUnit = 0;
    std::uint64_t generation = 0;
    PictureLoader loader;
};

}  // namespace tuppo
