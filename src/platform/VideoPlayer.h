#pragma once

#include <memory>
#include <string>

#include "engine/base/Subject.h"
#include "engine/render/Sprite.h"
#include "platform/Service.h"

namespace tuppo {

/// What a player draws its frames into, for an image to show.
struct RenderTarget {
    Pixels size{};
    int depthBits = 0;
    Subject<Sprite> onFrame;
};

/// Plays one video at a time into a render target. Main thread, events included.
class VideoPlayer {
public:
    /// Raised in a later frame than Prepare, unless Stop comes first.
    Subject<> onPrepared;

    virtual ~VideoPlayer() = default;
    virtual void SetTarget(std::shared_ptr<RenderTarget> target) = 0;
    virtual void Prepare(const std::string& url) = 0;
    virtual void Play(bool looping) = 0;
    virtual void Stop() = 0;
};

/// The phone's video decoder.
class Video : public Service<Video> {
public:
    virtual std::unique_ptr<VideoPlayer> CreatePlayer() = 0;
};

}  // namespace tuppo
