#pragma once

#include <chrono>
#include <span>
#include <vector>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SceneWalk.h"

namespace tuppo {

/// Turns the node tree into a few batches of triangles and has a device paint them.
class Renderer {
public:
    /// How far into its frame a drawing may go on with what comes on screen for the first time, counted from
    /// the frame's start.
    struct DrawingTimes {
        /// Waiting for new pictures to decode.
        std::chrono::microseconds waiting;
        /// Putting them on the device, of which one is always done.
        std::chrono::microseconds uploading;
        /// Building the meshes of graphics not drawn before, of which one is always done. The rest keep
        /// drawing nothing until a coming drawing builds them.
        std::chrono::microseconds building;
    };
    /// Each drawing is complete: for what looks at every drawing, as tools and tests do.
    static constexpr DrawingTimes kWholeDrawings{
        std::chrono::microseconds::max(), std::chrono::microseconds::max(), std::chrono::microseconds::max()};
    /// A popup that brings many new pictures, or a list of names that need new fonts and glyphs, would
    /// otherwise hold up its first frame well beyond the frame's time; what takes longer shows a frame or
    /// two later.
    static constexpr DrawingTimes kSmoothFrames{std::chrono::milliseconds(2), std::chrono::milliseconds(5),
                                                std::chrono::milliseconds(7)};

    /// The device must outlive the renderer.
    explicit Renderer(GraphicsDevice& device, DrawingTimes drawingTimes = kWholeDrawings)
        : device(device), textures(device), drawingTimes(drawingTimes) {}

    /// False when it left the screen as it was, for the picture that covers it has not come yet; the
    /// canvas stays dirty then.
    bool Draw();
    /// Some pictures that a drawing needed are still on their way; a coming drawing will show them.
    bool HasPicturesLoading() const { return textures.IsLoading(); }
    /// Of the last drawing.
    int DrawCalls() const { return static_cast<int>(batchCount); }

private:
    using Deadline = TextureCache::Deadline;

    /// Adds the stacked pictures that are not on the device yet to `missing`, unless the drawing waits for
    /// every picture anyway.
    void FlattenStacks(bool waitsForAll, std::vector<PictureRequest>& missing);
    struct Deadlines {
        Deadline waiting;
        Deadline uploading;
        Deadline building;
    };

    /// Waits for the pictures and puts them on the device, and builds the meshes of new graphics, each
    /// until its deadline.
    void RebuildStaleMeshes(const Deadlines& deadlines, std::vector<PictureRequest> pictures);
    void Add(const PlacedNode& placed, bool blends);
    Batch& BatchFor(const MeshPart& part, bool blends, const Rect& clip, const Rect& bounds);

    GraphicsDevice& device;
    TextureCache textures;
    DrawingTimes drawingTimes;
    std::vector<PlacedNode> graphics;
    /// Kept from frame to frame for their memory; the first `batchCount` are in use.
    std::vector<Batch> batches;
    std::size_t batchCount = 0;
};

}  // namespace tuppo
