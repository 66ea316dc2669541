#pragma once

#include "engine/base/Json.h"
#include "support/game/ChildProcess.h"

namespace tuppo {

/// A game in a `pelltuppo-drive` process of its own: a second player, or the same one after a restart.
class DrivenGame {
public:
    /// Its log goes to the data folder's name with ".log" added.
    explicit DrivenGame(const std::filesystem::path& dataDir, std::vector<std::string> arguments = {});

    /// Throws when the request fails.
    Json Request(const Json& request);
    void Wait(double seconds);
    /// The topmost visible node with that handler or end of path; null when there is none.
    Json Find(std::string_view name);
    /// Taps it once it can be pressed. Throws when that does not happen within 3 s.
    void Tap(std::string_view name);
    bool Shows(std::string_view text);

    ChildProcess process;
};

}  // namespace tuppo
