#pragma once

#include <optional>

#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace tuppo {

class Sprite;
class TextureCache;
struct PictureRequest;

/// The base of what a node draws: an image or a text. A node has at most one, below its children.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value);

    /// The mesh is built again before the next drawing.
    void SetVerticesDirty();

    /// For the renderer: the mesh no longer matches the node's rectangle, the textures or its own values.
    bool IsStale(const Rect& rect, const TextureCache& textures) const;
    /// For the renderer: the picture that BuildMesh will ask for, so that several can load at once.
    virtual std::optional<PictureRequest> NeededPicture(const Rect& rect) const;
    void Rebuild(const Rect& rect, TextureCache& textures);
    /// For the renderer: nothing of this has been drawn yet, so putting off its mesh changes nothing on
    /// screen.
    bool IsNew() const { return isNew; }
    /// For the renderer: the needed picture is still loading, so the mesh stays stale and shows what it
    /// showed before, unless the textures that it drew from are gone.
    void AwaitPicture(const TextureCache& textures);
    const Mesh& GetMesh() const { return mesh; }
    const Rect& MeshBounds() const { return meshBounds; }
    /// A point of a mesh made for the pixel grid, in the node's plane, that must land on a corner of a
    /// pixel when it is drawn unturned and unscaled; none for a mesh that lies anywhere.
    virtual std::optional<Vec2> PixelCorner(const Rect&) const { return std::nullopt; }
    /// For the renderer: the picture, when all that this draws is one untinted picture filling its node.
    virtual const Sprite* WholePicture() const { return nullptr; }
    /// For the renderer: what to draw in the place of WholePicture; empty for that picture itself.
    virtual void ShowInstead(const Sprite&) {}
    /// For the renderer: whether it shows this in the place of WholePicture already.
    virtual bool ShowsInstead(const Sprite&) const { return false; }
    /// For the renderer: all that this draws is its colour, filling its node.
    virtual bool IsPlainColor() const { return false; }

protected:
    void OnCreate() override;
    bool HasEffects() const { return hasEffects; }
    /// `rect` is the node's, around its pivot.
    virtual void BuildMesh(const Rect& rect, TextureCache& textures, Mesh& target) = 0;

private:
    friend class MeshEffect;

    bool hasEffects = false;
    bool isNew = true;
    Color color;
    Mesh mesh;
    Rect meshBounds;
    Rect builtRect;
    /// Of the texture cache; 0 after a change.
    std::uint64_t builtGeneration = 0;
    /// Of the texture cache when the mesh was made, which its texture regions belong to.
    std::uint64_t meshGeneration = 0;
};

/// A component that reworks the mesh of the graphic on its node whenever that is rebuilt.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

protected:
    /// The graphic must be on the node already.
    void OnCreate() override;
};

}  // namespace tuppo
