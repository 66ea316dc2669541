#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/render/Graphic.h"
#include "engine/scene/Scenes.h"

namespace tuppo {
namespace {

/// How far a graphic may reach beyond its node and still be found on screen before it has a mesh.
constexpr float kOverflowAllowance = 100;

std::array<std::uint8_t, 4> PremultipliedBytes(const Color& color) {
    const float alpha = std::clamp(color.a, 0.F, 1.F) * 255;
    const auto byte = [alpha](float channel) { return static_cast<std::uint8_t>(channel * alpha + 0.5F); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

bool MayBeSeen(const PlacedNode& placed) {
    const Rect reach{placed.rect.min - kOverflowAllowance, placed.rect.max + kOverflowAllowance};
    return placed.graphic->IsRunning() && placed.transform.Bounds(reach).Overlaps(placed.clip);
}

/// A drawing this quick leaves time in its frame for making room for pictures ahead, which takes a few
/// milliseconds more.
constexpr std::chrono::milliseconds kQuickDrawing{2};

PictureLoader::Clock::time_point After(PictureLoader::Clock::time_point start,
                                       std::chrono::microseconds duration) {
    return duration == std::chrono::microseconds::max() ? PictureLoader::Clock::time_point::max()
                                                        : start + duration;
}

/// What ran in the frame before the drawing, such as a reply that filled a list, counts against its time.
PictureLoader::Clock::time_point FrameStart(PictureLoader::Clock::time_point drawingStart) {
    return std::min(Clock::FrameBegan(), drawingStart);
}

bool LieAlike(const PlacedNode& a, const PlacedNode& b) {
    return a.transform == b.transform && a.rect == b.rect && a.color == b.color && a.clip == b.clip;
}

}  // namespace

bool Renderer::Draw() {
    const auto begun = PictureLoader::Clock::now();
    Scenes::RebuildLayout();
    // After a fresh start every picture is missing, and there is nothing that a graphic could show meanwhile.
    const DrawingTimes times = textures.BeginDrawing() ? kWholeDrawings : drawingTimes;
    const bool isCovered = SceneWalk::CollectGraphics(graphics);
    const Node* cover = isCovered ? graphics.front().node : nullptr;
    // Filling pixels is what a frame costs in software, and clearing them is nearly free.
    Color backdrop = Color::Black();
    if (cover && graphics.front().graphic->IsPlainColor()) {
        backdrop = graphics.front().graphic->GetColor() * graphics.front().color;
        graphics.erase(graphics.begin());
    }
    std::erase_if(graphics, std::not_fn(MayBeSeen));
    std::vector<PictureRequest> stacks;
    FlattenStacks(times.waiting == kWholeDrawings.waiting, stacks);
    const auto frameStart = FrameStart(begun);
    RebuildStaleMeshes({After(frameStart, times.waiting), After(frameStart, times.uploading),
                        After(frameStart, times.building)},
                       stacks);
    // Those that came meanwhile are drawn as one from the next drawing on.
    if (std::ranges::any_of(stacks, [this](const PictureRequest& stack) { return textures.Has(stack); }))
        Canvas::MarkDirtySoon();

    batchCount = 0;
    for (const PlacedNode& placed : graphics) Add(placed, placed.node != cover);
    const std::span used(batches.data(), batchCount);
    for (const Batch& batch : used) textures.MarkUsed(batch.texture);
    // What lies behind a cover was left out, so a cover still waiting for its picture would leave the
    // screen black: the last frame stays until the picture has come.
    const bool isCoverMissing = !graphics.empty() && graphics.front().node == cover &&
                                graphics.front().graphic->IsStale(graphics.front().rect, textures);
    if (isCoverMissing) return false;
    device.Draw(backdrop, used);
    Canvas::EndDrawing();
    if (!textures.IsLoading() && PictureLoader::Clock::now() - begun < kQuickDrawing) textures.MakeRoom();
    return true;
}

// A card is a body, a face and a mask on one spot. Drawn as one picture it fills a third of the pixels.
// Until a new stack's picture is on the device, a card keeps the stack that it showed, and one that
// showed none has its pieces drawn one by one.
void Renderer::FlattenStacks(bool waitsForAll, std::vector<PictureRequest>& missing) {
    auto kept = graphics.begin();
    for (auto next = graphics.begin(); next != graphics.end();) {
        const PlacedNode& base = *kept++ = *next++;
        Sprite stack;
        auto end = next;
        for (const Sprite* lower = base.graphic->WholePicture(); lower && end != graphics.end(); ++end) {
            const Sprite* upper = LieAlike(base, *end) ? end->graphic->WholePicture() : nullptr;
            Sprite higher = upper ? lower->Under(*upper) : Sprite();
            if (!higher) break;
            stack = std::move(higher);
            lower = &stack;
        }
        // Made at the node's size in whole pixels, a stack is drawn one texel to a pixel.
        stack = stack.Sized(Canvas::WholePixels(base.rect.Size()));
        // One that is shown already was on the device when it was built.
        const bool isNew = stack && !waitsForAll && !base.graphic->ShowsInstead(stack);
        // At the size it is made at, as the graphic will ask for it, if it has a picture to show.
        std::optional<PictureRequest> picture;
        if (isNew && base.graphic->NeededPicture(base.rect)) picture = PictureRequest{stack, 1};
        if (picture && !textures.Has(*picture)) {
            missing.push_back(std::move(*picture));
            if (!base.graphic->ShowsInstead(Sprite())) {
                next = end;
                continue;
            }
            stack = {};
            for (; next != end; ++next) {
                next->graphic->ShowInstead(stack);
                *kept++ = *next;
            }
        }
        next = end;
        base.graphic->ShowInstead(stack);
    }
    graphics.erase(kept, graphics.end());
}

void Renderer::RebuildStaleMeshes(const Deadlines& deadlines, std::vector<PictureRequest> pictures) {
    std::vector<std::pair<const PlacedNode*, std::optional<PictureRequest>>> stale;
    for (const PlacedNode& placed : graphics) {
        if (!placed.graphic->IsStale(placed.rect, textures)) continue;
        stale.emplace_back(&placed, placed.graphic->NeededPicture(placed.rect));
        if (stale.back().second) pictures.push_back(*stale.back().second);
    }
    textures.Prepare(pictures, deadlines.waiting, deadlines.uploading);
    bool hasBuiltNew = false;
    bool isPuttingOff = false;
    for (const auto& [placed, picture] : stale) {
        if (picture && !textures.Has(*picture)) {
            placed->graphic->AwaitPicture(textures);
            continue;
        }
        if (placed->graphic->IsNew()) {
            // Once past the deadline, every later new graphic is put off too.
            if (hasBuiltNew && PictureLoader::Clock::now() >= deadlines.building) {
                isPuttingOff = true;
                continue;
            }
            hasBuiltNew = true;
        }
        placed->graphic->Rebuild(placed->rect, textures);
    }
    if (isPuttingOff) Canvas::MarkDirtySoon();
}

void Renderer::Add(const PlacedNode& placed, bool blends) {
    Affine transform = placed.transform;
    const std::optional<Vec2> corner = placed.graphic->PixelCorner(placed.rect);
    if (corner && transform.IsTranslation()) {
        const Vec2 at = transform.origin + *corner;
        transform.origin += Canvas::FromWindow(glm::round(Canvas::ToWindow(at))) - at;
    }
    const Rect bounds = transform.Bounds(placed.graphic->MeshBounds());
    if (!bounds.Overlaps(placed.clip)) return;
    // What lies wholly inside its clip needs none, and can join the batches around it.
    const Rect onCanvas = bounds.Intersection(Canvas::Bounds());
    const Rect clip = onCanvas.Intersection(placed.clip) == onCanvas ? Canvas::Bounds() : placed.clip;

    for (const MeshPart& part : placed.graphic->GetMesh().parts) {
        Batch& batch = BatchFor(part, blends, clip, bounds);
        for (const UIVertex& vertex : part.vertices) {
            const Color color = vertex.color * placed.color;
            batch.vertices.push_back(
                {transform.Apply(vertex.position), vertex.uv0, PremultipliedBytes(color)});
            if (part.shader != Shader::Outline) continue;
            const Color outline{vertex.uv3.x, vertex.uv3.y, vertex.tangent.z,
                                vertex.tangent.w * vertex.color.a};
            batch.outlines.push_back({{vertex.uv1, vertex.uv2}, PremultipliedBytes(outline * placed.color)});
        }
    }
}

// A part may join an earlier batch as long as nothing drawn since lies under it.
Batch& Renderer::BatchFor(const MeshPart& part, bool blends, const Rect& clip, const Rect& bounds) {
    for (std::size_t i = batchCount; i-- > 0;) {
        Batch& batch = batches[i];
        if (batch.texture == part.texture && batch.shader == part.shader && batch.blends == blends &&
            batch.clip == clip) {
            batch.bounds = batch.bounds.Union(bounds);
            return batch;
        }
        if (batch.bounds.Overlaps(bounds)) break;
    }
    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.texture = part.texture;
    batch.shader = part.shader;
    batch.blends = blends;
    batch.clip = clip;
    batch.bounds = bounds;
    batch.vertices.clear();
    batch.outlines.clear();
    return batch;
}

}  // namespace tuppo
