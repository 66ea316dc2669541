#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace tuppo {

/// A picture, cheap to copy. An empty one shows nothing.
class Sprite {
public:
    Sprite() = default;

    /// A packaged picture; its pixels are read when it is first drawn. An unknown path logs an error and
    /// gives the empty sprite. Main thread.
    static Sprite Load(std::string_view path);
    static bool Exists(std::string_view path);
    /// A picture from outside, one unit to the pixel. `name` tells it apart in logs and tests. Any thread.
    static Sprite FromBitmap(Bitmap bitmap, std::string name);

    /// This picture with `upper` laid over it, as one picture; empty unless both are small packaged
    /// pictures of one size. Main thread.
    Sprite Under(const Sprite& upper) const;
    /// Such a picture made of two, with another native size. Main thread.
    Sprite Sized(Vec2 size) const;

    explicit operator bool() const { return data != nullptr; }
    auto operator<=>(const Sprite&) const = default;

    /// The resource path; empty for the empty sprite.
    const std::string& Name() const;
    /// The native size in canvas units.
    Vec2 Size() const;
    /// The borders that keep their size when the picture is stretched, if it has any.
    std::optional<Insets> Slice() const;

    /// Reads the pixels ahead of the first drawing. Any thread.
    void Preload() const;
    /// Premultiplied pixels of at most the given size; a picture is never enlarged. Any thread.
    Bitmap Rasterise(Pixels size) const;

private:
    struct Data;
    explicit Sprite(std::shared_ptr<Data> data) : data(std::move(data)) {}

    std::shared_ptr<Data> data;
};

}  // namespace tuppo
