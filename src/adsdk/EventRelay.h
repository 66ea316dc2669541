#pragma once

#include <fmt/format.h>

#include <memory>

#include "adsdk/Events.h"
#include "adsdk/ZubUtil.h"

namespace tuppo::ZubSDK {

/// Re-raises a client's events as its facade's, on the thread on which they arrive, while the facade lives.
class EventRelay {
public:
    /// For a member of a facade whose events all come on the main thread.
    EventRelay() : token(std::make_shared<char>()), facade(token) {}
    /// For a facade with events on the SDK's thread: it is kept alive for the length of each raise.
    explicit EventRelay(std::weak_ptr<const void> facade) : facade(std::move(facade)) {}

    /// Logs `line` first, if given. {0} and {1} in it stand for a failure's code and message, or {0} for a
    /// reward's text.
    template <class... Arguments>
    void Forward(Subject<Arguments...>& from, Subject<Arguments...>& to, const char* line = nullptr) const {
        from.Subscribe(Lifetime(facade), [facade = facade, &to, line](const Arguments&... arguments) {
            const auto held = facade.lock();
            if (!held) return;
            if (line) Write(line, arguments...);
            to.Raise(arguments...);
        });
    }

private:
    static void Write(const char* line, const auto&...) { ZubUtil::Log(line); }
    static void Write(const char* line, const std::string& reward) {
        ZubUtil::Log(fmt::format(fmt::runtime(line), reward));
    }
    static void Write(const char* line, int code, const std::string& message) {
        ZubUtil::LogError(fmt::format(fmt::runtime(line), code, message));
    }

    std::shared_ptr<const void> token;
    std::weak_ptr<const void> facade;
};

}  // namespace tuppo::ZubSDK
