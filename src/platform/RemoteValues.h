#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "platform/Service.h"

namespace tuppo {

/// Values that can be changed without a new build. Main thread; each step reports in a later frame.
class RemoteValues : public Service<RemoteValues> {
public:
    using Values = std::map<std::string, std::string>;

    virtual void SetDefaults(Values defaults, std::function<void()> done) = 0;
    /// Fetched values do not count until they are activated. Values younger than `cacheAge` may be reused.
    virtual void Fetch(std::chrono::seconds cacheAge, std::function<void(bool succeeded)> done) = 0;
    /// Puts the values fetched last in force, for later runs too.
    virtual void Activate(std::function<void()> done) = 0;
    /// The activated value, else the default, else the empty text.
    virtual std::string GetText(const std::string& key) const = 0;
};

}  // namespace tuppo
