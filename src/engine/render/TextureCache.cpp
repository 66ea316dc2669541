/*
 * Turns requests for pictures and glyphs into regions of device textures, which are kept for later
 * drawings. Prepare sends missing pictures to the loader's threads and stores what comes back in
 * the fine atlas, the bulky one or a texture of its own. BeginDrawing has to run before anything
 * is stored, as it makes the atlases, and it drops separate textures that MarkUsed has not stamped
 * lately. Each drop raises the generation, which tells holders of regions to ask again.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/scene/Canvas.h"

namespace tuppo {
namespace {

// In canvas units, so that an atlas holds as much in a window of any size.
constexpr float kLargestFinePicture = 160;
constexpr float kFinePageSide = 1500;
constexpr float kBulkyPageSide = 1150;
/// Far more than one screen needs. Beyond it the cache starts afresh.
constexpr int kMaxPages = 7;
constexpr std::size_t kMaxUnusedBytes = 8 << 20;

std::uint64_t lastGeneration = 0;

int PageSide(float units) {
    return std::clamp(static_cast<int>(units * Canvas::PixelsPerUnit()), 256, 2048);
}

}  // namespace

TextureCache::TextureCache(GraphicsDevice& device) : device(device), loader(Canvas::MarkDirtySoon) {}

TextureCache::~TextureCache() {
    Clear();
}

// Pictures are kept at the screen's resolution times a power of two. Filtering never has to shrink one by
// more than half, which it does well, and a node that changes its size does not load it again each frame.
TextureCache::PictureKey TextureCache::KeyOf(const PictureRequest& request) {
    constexpr float kToleratedBlur = 1.05F;
    // Scale 1.04 still gives level 0, while 1.1 gives 1 and 0.5 gives -1. The floor of 1/32 keeps
    // a scale of zero from an infinite logarithm, and the cap below stops at four times the native
    // size.
    const float level = std::ceil(std::log2(std::max(request.scale, 1 / 32.F) / kToleratedBlur));
    return {request.sprite, static_cast<int>(std::min(level, 2.F))};
}

Pixels TextureCache::PixelSize(const PictureKey& key) {
    // 100 units at 1.5 pixels each and level -1 make 75 pixels. Taking off 0.01 keeps a rounding
    // error just above 75 from making it 76.
    return glm::ceil(key.first.Size() * std::ldexp(Canvas::PixelsPerUnit(), key.second) - 0.01F);
}

void TextureCache::Prepare(const std::vector<PictureRequest>& requests, Deadline waitUntil,
                           Deadline uploadUntil) {
    std::vector<PictureKey> missing;
    for (const PictureRequest& request : requests) {
        PictureKey key = KeyOf(request);
        if (pictures.contains(key)) continue;
        loader.Load(key, PixelSize(key));
        missing.push_back(std::move(key));
    }
    loader.WaitFor(missing, waitUntil);
    loader.NotifyWhileBusy();
    // The first round ignores the deadline, so that even a late drawing gets one loaded picture
    // further.
    for (bool isFirst = true; isFirst || PictureLoader::Clock::now() < uploadUntil; isFirst = false) {
        std::optional<PictureLoader::Loaded> loaded = loader.Take();
        if (!loaded) break;
        pictures[loaded->key] = Store(loaded->bitmap);
    }
    // Pictures that were done before the notices began bring none, so those left over ask for a
    // drawing here.
    if (loader.HasLoaded()) Canvas::MarkDirtySoon();
}

bool TextureCache::Has(const PictureRequest& request) const {
    return pictures.contains(KeyOf(request));
}

TextureRegion TextureCache::Picture(const PictureRequest& request) {
    const PictureKey key = KeyOf(request);
    if (!pictures.contains(key)) Prepare({request});
    return pictures.at(key);
}

const GlyphRegion& TextureCache::Glyph(const GlyphKey& key) {
    const auto [entry, isNew] = glyphs.try_emplace(key);
    // A glyph without pixels, such as a space, keeps its empty entry and is not rendered again.
    if (isNew) {
        const RenderedGlyph glyph = Fonts::Render(key);
        if (!glyph.bitmap.pixels.empty())
            entry->second = {
                Store(glyph.bitmap), {glyph.bottomLeft, glyph.bottomLeft + glyph.bitmap.size}, glyph.isColor};
    }
    return entry->second;
}

TextureRegion TextureCache::White() {
    if (!white) {
        Bitmap patch({4, 4});
        std::ranges::fill(patch.pixels, 0xFFFFFFFF);
        white = Store(patch);
        // Shrunk to the middle point, so that filtering reads white texels and nothing beside the
        // patch.
        white->uv = {white->uv.Center(), white->uv.Center()};
    }
    return *white;
}

TextureRegion TextureCache::Store(const Bitmap& bitmap) {
    const int longerSide = std::max(bitmap.size.x, bitmap.size.y);
    if (static_cast<float>(longerSide) <= kLargestFinePicture * pixelsPerUnit && fine->Suits(bitmap.size))
        return fine->Add(bitmap);
    if (bulky->Suits(bitmap.size)) return bulky->Add(bitmap);

    const TextureId texture = device.CreateTexture(bitmap.size);
    device.Upload(texture, {0, 0}, bitmap);
    ownTextures[texture] = {bitmap.pixels.size() * 4, Canvas::Drawing()};
    return {texture, {{0, 1}, {1, 0}}};
}

bool TextureCache::BeginDrawing() {
    // `pixelsPerUnit` begins at 0, so the first call starts afresh and makes the atlases. The page
    // counts must be tested second, for until then there are no atlases to ask.
    const bool startsAfresh =
        pixelsPerUnit != Canvas::PixelsPerUnit() || fine->PageCount() + bulky->PageCount() > kMaxPages;
    if (startsAfresh) {
        Clear();
        pixelsPerUnit = Canvas::PixelsPerUnit();
        fine.emplace(device, PageSide(kFinePageSide));
        bulky.emplace(device, PageSide(kBulkyPageSide));
    }
    DropUnusedPictures();
    return startsAfresh;
}

void TextureCache::MarkUsed(TextureId texture) {
    if (const auto own = ownTextures.find(texture); own != ownTextures.end())
        own->second.lastDrawing = Canvas::Drawing();
}

void TextureCache::MakeRoom() {
    if (fine && fine->MakeSpare()) return;
    if (bulky && bulky->MakeSpare()) return;
    Fonts::ListFallbacksAhead();
}

void TextureCache::DropUnusedPictures() {
    std::multimap<std::uint64_t, TextureId, std::greater<>> newestFirst;
    for (const auto& [texture, own] : ownTextures) {
        if (own.lastDrawing != Canvas::Drawing()) newestFirst.emplace(own.lastDrawing, texture);
    }
    std::size_t bytes = 0;
    for (const TextureId texture : newestFirst | std::views::values) {
        bytes += ownTextures[texture].bytes;
        // The sum keeps growing past a drop: of idle textures of 5, 4 and 1 MiB, newest first, the
        // first stays and both others go.
        if (bytes <= kMaxUnusedBytes) continue;
        // The entries must go with their texture, or Has would still report a picture that is
        // deleted.
        std::erase_if(pictures, [texture](const auto& entry) { return entry.second.texture == texture; });
        ownTextures.erase(texture);
        device.DeleteTexture(texture);
        generation = ++lastGeneration;
    }
}

void TextureCache::Clear() {
    for (const auto& [texture, own] : ownTextures) device.DeleteTexture(texture);
    ownTextures.clear();
    pictures.clear();
    glyphs.clear();
    white.reset();
    // Keys do not hold the resolution, so a picture still loading for the old one would pass for
    // one at the new.
    loader.Forget();
    generation = ++lastGeneration;
}

}  // namespace tuppo
