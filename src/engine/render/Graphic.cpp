/*
 * Keeps a graphic's mesh and decides when it is out of date. A change zeroes `builtGeneration`,
 * which IsStale compares with the texture cache's generation, and Rebuild makes the mesh and
 * stamps it anew.
 */
#include "engine/render/Graphic.h"

#include <stdexcept>

#include "engine/render/TextureCache.h"

namespace tuppo {

void Graphic::OnCreate() {
    if (GetNode().graphic) throw std::logic_error("the node " + GetNode().Path() + " has two graphics");
    GetNode().graphic = this;
    SetVerticesDirty();
}

void Graphic::SetColor(Color value) {
    if (std::exchange(color, value) != value) SetVerticesDirty();
}

void Graphic::SetVerticesDirty() {
    builtGeneration = 0;
    GetNode().MarkChanged();
}

bool Graphic::IsStale(const Rect& rect, const TextureCache& textures) const {
    return builtGeneration != textures.Generation() || builtRect != rect;
}

std::optional<PictureRequest> Graphic::NeededPicture(const Rect&) const {
    return std::nullopt;
}

void Graphic::Rebuild(const Rect& rect, TextureCache& textures) {
    mesh.parts.clear();
    BuildMesh(rect, textures, mesh);
    // Effects run in component order, each on the result of the one before, and the bounds are
    // taken afterwards to include their changes.
    for (const auto& component : GetNode().Components()) {
        auto* effect = dynamic_cast<MeshEffect*>(component.get());
        if (effect && effect->IsEnabled()) effect->ModifyMesh(mesh);
    }
    meshBounds = mesh.Bounds();
    builtRect = rect;
    builtGeneration = meshGeneration = textures.Generation();
    isNew = false;
}

void Graphic::AwaitPicture(const TextureCache& textures) {
    // `builtGeneration` is left alone, so the graphic stays stale. An old mesh goes only when its
    // texture regions belong to an earlier generation.
    if (meshGeneration == textures.Generation()) return;
    mesh.parts.clear();
    meshBounds = {};
    meshGeneration = textures.Generation();
}

void MeshEffect::OnCreate() {
    if (auto* graphic = GetNode().TryGet<Graphic>()) {
        graphic->hasEffects = true;
        graphic->SetVerticesDirty();
    }
}

}  // namespace tuppo
