/*
 * Decodes, encodes and reworks images held as packed 32-bit pixels. Decode picks a reader by the
 * file's first bytes, and both readers check the declared size before they allocate the pixels.
 * The SDL calls work on a bitmap through View, which shares its memory instead of copying it.
 * Resized and Padded return new bitmaps, while Premultiply and Overlay change the one they are
 * called on.
 */
#include "engine/render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "engine/base/MainThread.h"

namespace tuppo {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// SDL's view of a bitmap's own memory.
Surface View(const Bitmap& bitmap) {
    // The surface borrows the pixels and SDL leaves them alone when it frees it, so the bitmap
    // must outlive the surface and keep its vector unchanged meanwhile.
    return {
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.pixels.data()), bitmap.size.x,
                                           bitmap.size.y, 32, bitmap.size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface};
}

void StartCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// Bytes past the end are left out and a start beyond it gives 0, so JpegSide can read a truncated
// file without checks of its own.
std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (const char each : bytes.substr(std::min(at, bytes.size()), count))
        value = value << 8 | static_cast<unsigned char>(each);
    return value;
}

/// The longer side that a JPEG file's header declares; 0 for anything else.
std::uint32_t JpegSide(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) return 0;
    // Each segment is 0xFF, a marker, then a two-byte length that counts itself. One at 2 with
    // length 16 puts the next at 2 + 2 + 16 = 20. Even a length of 0 moves on by 2, so the loop
    // ends.
    for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        // In a frame header the height follows the marker, the length and one byte of precision,
        // hence at + 5, with the width at + 7.
        if (marker >= 0xC0 && marker <= 0xC2)
            return std::max(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 7, 2));
        const bool isTableOrNote =
            marker == 0xC4 || marker == 0xDB || marker == 0xDD || (marker >= 0xE0 && marker <= 0xFE);
        if (!isTableOrNote) break;
    }
    return 0;
}

Bitmap Stretched(const Bitmap& source, Pixels size) {
    Bitmap result(size);
    SDL_SoftStretchLinear(View(source).get(), nullptr, View(result).get(), nullptr);
    return result;
}

// Straight into the bitmap: by way of an SDL surface, a background would need twice its 13 MB.
std::optional<Bitmap> DecodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    const std::unique_ptr<png_image, decltype(&png_image_free)> reading(&image, png_image_free);
    // Reads the header only, which gives the size to check before the pixels are allocated.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    if (std::max(image.width, image.height) > Bitmap::kMaxSide) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(Pixels(image.width, image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

std::optional<Bitmap> DecodeJpeg(std::string_view bytes) {
    const std::uint32_t side = JpegSide(bytes);
    if (side == 0 || side > Bitmap::kMaxSide) return std::nullopt;
    StartCodecs();
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const Surface loaded(IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface);
    if (!loaded) {
        // SDL keeps its error text for each thread, and frees it by itself only on threads that it made.
        if (!MainThread::IsCurrent()) SDL_TLSCleanup();
        return std::nullopt;
    }
    // The blit converts from whatever format the decoder chose to the bitmap's RGBA.
    Bitmap bitmap({loaded->w, loaded->h});
    if (SDL_BlitSurface(loaded.get(), nullptr, View(bitmap).get(), nullptr) != 0) return std::nullopt;
    return bitmap;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") ? DecodePng(bytes) : DecodeJpeg(bytes);
}

std::string Bitmap::EncodePng() const {
    StartCodecs();
    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t itemSize, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), itemSize * count);
        return count;
    };
    // The 0 keeps SDL from closing the stream, which lives on the stack and has no close function.
    IMG_SavePNG_RW(View(*this).get(), &stream, 0);
    return bytes;
}

void Bitmap::Premultiply() {
    // SDL offers this for one channel order only, but all that matters here is that alpha comes last.
    SDL_PremultiplyAlpha(size.x, size.y, SDL_PIXELFORMAT_ARGB8888, pixels.data(), size.x * 4,
                         SDL_PIXELFORMAT_ARGB8888, pixels.data(), size.x * 4);
}

void Bitmap::Overlay(const Bitmap& upper) {
    constexpr std::uint32_t kEverySecondByte = 0x00FF00FF;
    std::ranges::transform(pixels, upper.pixels, pixels.begin(),
                           [](std::uint32_t below, std::uint32_t above) {
                               // Counting from 256 lets a shift replace a division: alpha 0 gives
                               // 256 and keeps the lower pixel exactly, alpha 255 gives 1 and
                               // leaves nothing of it. With alpha 128, a lower byte of 200 becomes
                               // 200 * 128 >> 8 = 100.
                               const std::uint32_t through = 256 - (above >> 24);
                               const auto dimmed = [through](std::uint32_t pair) {
                                   // Two channels are scaled in one multiplication. Each has 16
                                   // bits to itself and 255 * 256 still fits, so neither spills
                                   // into the other.
                                   return (pair & kEverySecondByte) * through >> 8 & kEverySecondByte;
                               };
                               // The sum cannot carry into the next channel as long as the upper
                               // colours are premultiplied, and so no larger than their alpha.
                               return above + (dimmed(below) | dimmed(below >> 8) << 8);
                           });
}

Bitmap Bitmap::Resized(Pixels newSize) const {
    if (newSize == size) return *this;
    // Linear filtering skips pixels when it shrinks by more than half, so larger steps go by halves.
    const Pixels step = glm::max(newSize, (size + 1) / 2);
    // From 1000 to 100 a side goes 500, 250, 125, 100. The axes are limited separately, and
    // enlarging takes a single step.
    return step == newSize ? Stretched(*this, step) : Stretched(*this, step).Resized(newSize);
}

Bitmap Bitmap::Padded(int margin) const {
    Bitmap result(size + 2 * margin);
    for (std::ptrdiff_t y = 0; y < size.y; ++y) {
        // With a margin of 1, a 10 by 4 bitmap becomes 12 by 6 and its first row starts at index
        // 13.
        std::copy_n(pixels.begin() + y * size.x, size.x,
                    result.pixels.begin() + (y + margin) * result.size.x + margin);
    }
    return result;
}

}  // namespace tuppo
