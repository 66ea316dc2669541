#pragma once

#include "platform/VideoPlayer.h"

namespace tuppo::standins {

/// A video decoder that fetches nothing: whatever the address, it plays a flip-book of the mascot.
class FlipBookVideo : public Video {
public:
    std::unique_ptr<VideoPlayer> CreatePlayer() override;
};

}  // namespace tuppo::standins
