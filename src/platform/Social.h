#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "platform/Service.h"

namespace tuppo {

/// The social network's SDK. Main thread.
class Social : public Service<Social> {
public:
    /// `onGameShown` hears false when the SDK covers the game and true when it uncovers it.
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool)> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::string AppId() const = 0;
    /// `parameters` is an object, or null for none.
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const Json& parameters) = 0;
};

}  // namespace tuppo
