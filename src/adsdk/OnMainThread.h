#pragma once

#include <functional>

#include "services/util/ThreadUtil.h"

namespace tuppo::ZubSDK {

/// Wraps a callback, which may be empty, so that a call from any thread is carried out on the main thread.
template <class Callback>
auto OnMainThread(Callback callback) {
    return [step = std::function(std::move(callback))](const auto&... arguments) {
        if (step) ThreadUtil::RunOnMainThread([step, arguments...] { step(arguments...); });
    };
}

}  // namespace tuppo::ZubSDK
