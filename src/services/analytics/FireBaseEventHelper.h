#pragma once

#include <string>

#include "engine/base/Json.h"

namespace tuppo {

/// The game's general call for an analytics event. Main thread.
class FireBaseEventHelper {
public:
    /// `parameters` is an object such as {{"which", 2}}, or null. Every value is sent as text.
    static void Track(const std::string& eventName, const Json& parameters = nullptr);
};

}  // namespace tuppo
