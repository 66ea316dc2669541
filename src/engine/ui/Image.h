#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace tuppo {

/// Shows a picture in its node's rectangle, tinted by its colour; without a picture, the plain colour.
class Image : public Graphic {
public:
    enum class Mode {
        /// Nine-sliced where the picture has borders.
        Stretch,
        /// As large as fits, keeping its shape.
        Contain,
        /// Fills the rectangle, keeping its shape and losing its edges.
        Cover,
    };

    const Sprite& GetSprite() const { return sprite; }
    /// The empty sprite shows nothing.
    void SetSprite(const Sprite& value);
    void SetSprite(std::string_view path) { SetSprite(Sprite::Load(path)); }
    /// Back to the plain colour.
    void ClearSprite();
    /// Gives the node the picture's own size.
    void SetNativeSize();
    void SetMode(Mode value);

    void Configure(const Attributes& attributes) override;
    std::optional<PictureRequest> NeededPicture(const Rect& rect) const override;
    const Sprite* WholePicture() const override;
    void ShowInstead(const Sprite& stack) override;
    bool ShowsInstead(const Sprite& stack) const override { return shownInstead == stack; }
    bool IsPlainColor() const override { return isPlain; }
    std::optional<Vec2> PixelCorner(const Rect& rect) const override;

private:
    void BuildMesh(const Rect& rect, TextureCache& textures, Mesh& target) override;
    void AddWhole(const Rect& rect, TextureRegion region, Mesh& target) const;
    void AddSlices(const Rect& rect, const TextureRegion& region, Mesh& target) const;
    /// How much the picture, or its borders, are scaled in the given size.
    float ScaleIn(Vec2 size) const;
    /// Where a stack is drawn: round its node's centre, as large as the node in whole pixels, so that it
    /// shows one texel to a pixel.
    static Rect StackRect(const Rect& rect);

    Sprite sprite;
    Sprite shownInstead;
    Mode mode = Mode::Stretch;
    bool isPlain = true;
};

}  // namespace tuppo
