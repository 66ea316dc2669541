#pragma once

#include <functional>
#include <string>

#include "platform/Service.h"

namespace tuppo {

/// The store's answer to a request for its review prompt.
struct ReviewFlow {
    /// Empty when the prompt may be launched.
    std::string errorCode;
};

/// The store's prompt that asks the player to rate the game. Main thread.
class ReviewPrompt : public Service<ReviewPrompt> {
public:
    /// Answers in a later frame.
    virtual void RequestFlow(std::function<void(const ReviewFlow&)> callback) = 0;
    virtual void LaunchFlow(const ReviewFlow& flow) = 0;
};

}  // namespace tuppo
