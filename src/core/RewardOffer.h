#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "platform/ShareSheet.h"

namespace tuppo {

/// How the player earns a tool, a try or a ticket: by a rewarded video or, when none is ready, by a share.
///
/// Answers come seconds later, so Bind them to their owner.
class RewardOffer {
public:
    using Answer = std::function<void(bool earned)>;
    /// Shows the video with the caller's own analytics, and passes its outcome on.
    using ShowVideo = std::function<void(Answer)>;

    static bool IsVideoReady();
    /// Anything but a share that is known not to have happened earns the reward.
    static bool Earns(ShareResult result) { return result != ShareResult::NotShared; }

    static void VideoOrShare(const ShowVideo& showVideo, Answer onADResult, ShareCallback onShareResult);
    /// For a caller to whom the two ways are the same.
    static void VideoOrShare(const ShowVideo& showVideo, const Answer& answer);
    /// GameController::ShowAD for that scene.
    static ShowVideo VideoFor(std::string scene);

    /// Sends one of the "reward_..." events about a video in the running level.
    static void LogEvent(const std::string& name, const std::string& scene, std::optional<bool> ready = {});
};

}  // namespace tuppo
