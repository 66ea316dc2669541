#pragma once

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "platform/ReviewPrompt.h"

namespace tuppo::standins {

/// There is no store to rate the game in, so its prompt is a line in the log.
class LocalReviewPrompt : public ReviewPrompt {
public:
    void RequestFlow(std::function<void(const ReviewFlow&)> callback) override {
        MainThread::Post(Lifetime::Forever(), [callback] { callback({}); });
    }
    void LaunchFlow(const ReviewFlow&) override { Log::Debug("The store's review prompt would show now."); }
};

}  // namespace tuppo::standins
