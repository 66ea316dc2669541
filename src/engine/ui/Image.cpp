/*
 * Draws a node's rectangle as a plain colour, a picture or a stack that stands in for it. The
 * setters store the state and mark the vertices dirty; BuildMesh later turns it into quads.
 * ScaleIn is shared by the picture request and the mesh, so the texture asked for fits the size
 * drawn. The plain colour and an empty sprite are separate states: the first fills the rectangle,
 * the second draws nothing.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>

#include "engine/render/TextureCache.h"
#include "engine/scene/Canvas.h"
#include "engine/template/Attributes.h"
#include "engine/template/ComponentRegistry.h"

namespace tuppo {

REGISTER_COMPONENT(Image)

void Image::Configure(const Attributes& attributes) {
    // The choices must keep the order of the Mode enumerators, since the index is cast.
    mode = static_cast<Mode>(attributes.GetChoice("mode", {"stretch", "contain", "cover"}));
    SetColor(attributes.GetColor("color"));
    if (!attributes.Has("sprite")) return;

    const std::string path = attributes.GetString("sprite");
    if (!path.empty() && !Sprite::Exists(path)) attributes.Fail("missing picture " + path);
    SetSprite(path.empty() ? Sprite() : Sprite::Load(path));
    if (!sprite || attributes.Has("size")) return;
    Node& node = GetNode();
    // The picture's size is used only along an axis whose anchors coincide and that has no size
    // attribute of its own.
    if (!attributes.Has("width") && node.AnchorMin().x == node.AnchorMax().x) node.SetWidth(sprite.Size().x);
    if (!attributes.Has("height") && node.AnchorMin().y == node.AnchorMax().y)
        node.SetHeight(sprite.Size().y);
}

void Image::SetSprite(const Sprite& value) {
    // A plain image also holds an empty sprite, so without the isPlain check setting the empty
    // sprite would leave the colour showing.
    if (sprite == value && !isPlain) return;
    sprite = value;
    isPlain = false;
    SetVerticesDirty();
}

void Image::ClearSprite() {
    sprite = {};
    isPlain = true;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (sprite) GetNode().SetSize(sprite.Size());
}

void Image::SetMode(Mode value) {
    mode = value;
    SetVerticesDirty();
}

// Needs a sprite and a size that are not empty, as it divides by the sprite's size. A 200 by 100
// picture in 100 by 100 has ratios 0.5 and 1: Contain takes 0.5 and Cover 1. An unsliced stretch
// takes the larger too, so that neither axis gets too small a picture.
float Image::ScaleIn(Vec2 size) const {
    const Vec2 ratio = size / sprite.Size();
    if (mode == Mode::Contain) return std::min(ratio.x, ratio.y);
    if (mode == Mode::Cover || !sprite.Slice()) return std::max(ratio.x, ratio.y);
    // Borders keep their shape: they shrink where there is no room for them, and follow the picture's
    // scale along an axis that has none.
    const Insets slice = *sprite.Slice();
    const Vec2 borders(slice.left + slice.right, slice.top + slice.bottom);
    // With borders on both axes their natural scale is 1. A picture without left and right borders
    // takes the ratio of the widths instead.
    const float natural = borders.x == 0 ? ratio.x : borders.y == 0 ? ratio.y : 1;
    // Borders of 40 in a width of 30 leave room for 0.75 of their size. The minimum of 1 prevents
    // a division by zero where an axis has no borders.
    const Vec2 room = size / glm::max(borders, Vec2(1));
    return std::min({natural, room.x, room.y});
}

// Nothing is needed without a sprite or in an empty rectangle, and BuildMesh then adds no quads.
std::optional<PictureRequest> Image::NeededPicture(const Rect& rect) const {
    if (!sprite || rect.Size().x <= 0 || rect.Size().y <= 0) return std::nullopt;
    // A stack is made at the size it is shown at.
    if (shownInstead) return PictureRequest{shownInstead, 1};
    const float scale = ScaleIn(rect.Size());
    // A sliced picture is asked for at scale 1 or more, even when its borders are drawn smaller.
    return PictureRequest{sprite, sprite.Slice() ? std::max(scale, 1.F) : scale};
}

Rect Image::StackRect(const Rect& rect) {
    const Vec2 half = Canvas::WholePixels(rect.Size()) / 2.F;
    return {rect.Center() - half, rect.Center() + half};
}

std::optional<Vec2> Image::PixelCorner(const Rect& rect) const {
    return shownInstead ? std::optional(StackRect(rect).min) : std::nullopt;
}

// Gives the sprite only when the picture is drawn untinted, without effects and in Stretch mode;
// otherwise null. The pointer refers to this image's own member.
const Sprite* Image::WholePicture() const {
    return sprite && mode == Mode::Stretch && GetColor() == Color::White() && !HasEffects() ? &sprite
                                                                                            : nullptr;
}

// The own sprite is kept, so passing an empty sprite brings it back.
void Image::ShowInstead(const Sprite& stack) {
    if (shownInstead == stack) return;
    shownInstead = stack;
    SetVerticesDirty();
}

// The order of cases matters: a plain colour needs no picture request, and a stack overrides the
// mode.
void Image::BuildMesh(const Rect& rect, TextureCache& textures, Mesh& target) {
    if (isPlain) return target.AddQuad(rect, textures.White(), GetColor());
    const auto request = NeededPicture(rect);
    if (!request) return;

    TextureRegion region = textures.Picture(*request);
    if (shownInstead) return AddWhole(StackRect(rect), region, target);
    const Vec2 scaledSize = sprite.Size() * ScaleIn(rect.Size());
    if (mode == Mode::Contain) {
        AddWhole({rect.Center() - scaledSize / 2.F, rect.Center() + scaledSize / 2.F}, region, target);
    } else if (mode == Mode::Cover) {
        // The quad fills the rectangle and the texture range is cut about its centre. For a 200 by
        // 100 picture in 100 by 100 the scale is 1, so the middle half of its width is kept.
        const Vec2 kept = region.uv.Size() * rect.Size() / scaledSize;
        region.uv = {region.uv.Center() - kept / 2.F, region.uv.Center() + kept / 2.F};
        target.AddQuad(rect, region, GetColor());
    } else if (sprite.Slice()) {
        AddSlices(rect, region, target);
    } else {
        AddWhole(rect, region, target);
    }
}

// With its fringe, so that a picture which reaches its own edge is smooth there when it is turned.
void Image::AddWhole(const Rect& rect, TextureRegion region, Mesh& target) const {
    // The fringe as a share of the picture. Rectangle and texture range grow by the same share, so
    // the picture itself stays in place: a fringe of 0.01 on a range of 0.5 is 0.02, or 2 units on
    // each side of a width of 100. The absolute value keeps the growth outward where a range runs
    // backwards.
    const Vec2 share = (HasEffects() ? 0 : region.fringe) / glm::abs(region.uv.Size());
    const auto grown = [share](const Rect& whole) {
        return Rect{whole.min - whole.Size() * share, whole.max + whole.Size() * share};
    };
    region.uv = grown(region.uv);
    target.AddQuad(grown(rect), region, GetColor());
}

// Four cuts along each axis make nine cells, counted from the minimum corner row by row; cell 5 is
// the right one of the middle row. A width of 100 with borders of 10 at scale 1 is cut at 0, 10,
// 90 and 100.
void Image::AddSlices(const Rect& rect, const TextureRegion& region, Mesh& target) const {
    const Insets slice = *sprite.Slice();
    const Vec2 low(slice.left, slice.bottom);
    const Vec2 high(slice.right, slice.top);
    const auto cuts = [&](const Rect& whole, Vec2 scale) {
        return std::array{whole.min, whole.min + low * scale, whole.max - high * scale, whole.max};
    };
    const auto points = cuts(rect, Vec2(ScaleIn(rect.Size())));
    // Converts borders from picture units to texture coordinates, apart from the scale they are
    // drawn at.
    const auto uvs = cuts(region.uv, region.uv.Size() / sprite.Size());
    for (int cell = 0; cell < 9; ++cell) {
        const auto part = [x = cell % 3, y = cell / 3](const std::array<Vec2, 4>& at) {
            return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
        };
        const Rect quad = part(points);
        // Cells without area occur where a border is missing or the borders take up the whole
        // length.
        if (quad.Size().x > 0 && quad.Size().y > 0)
            target.AddQuad(quad, {region.texture, part(uvs)}, GetColor());
    }
}

}  // namespace tuppo
