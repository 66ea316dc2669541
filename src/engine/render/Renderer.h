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
    /// How long a drawing may spend on the pictures that it is the first to need, counted from its start.
    struct PictureTimes {
        /// Waiting for them to decode.
        std::chrono::microseconds waiting;
        /// Putting them on the device, of which one is always done.
        std::chrono::microseconds uploading;
    };
    /// Each drawing is complete: for what looks at every drawing, as tools and tests do.
    static constexpr PictureTimes kWholeDrawings{std::chrono::microseconds::max(),
                                                 std::chrono::microseconds::max()};
    /// A popup that brings many new pictures would otherwise hold up its first frame well beyond the
    /// frame's time; the pictures that take longer show a frame or two later.
    static constexpr PictureTimes kSmoothFrames{std::chrono::milliseconds(2), std::chrono::milliseconds(5)};

    /// The device must outlive the renderer.
    explicit Renderer(GraphicsDevice& device, PictureTimes pictureTimes = kWholeDrawings)
        : device(device), textures(device), pictureTimes(pictureTimes) {}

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
    /// Waits for the pictures until the first deadline and puts them on the device until the second.
    void RebuildStaleMeshes(std::pair<Deadline, Deadline> deadlines, std::vector<PictureRequest> pictures);
    void Add(const PlacedNode& placed, bool blends);
    Batch& BatchFor(const MeshPart& part, bool blends, const Rect& clip, const Rect& bounds);

    GraphicsDevice& device;
    TextureCache textures;
    PictureTimes pictureTimes;
    std::vector<PlacedNode> graphics;
    /// Kept from frame to frame for their memory; the first `batchCount` are in use.
    std::vector<Batch> batches;
    std::size_t batchCount = 0;
};

}  // namespace tuppo
