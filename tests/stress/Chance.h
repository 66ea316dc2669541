#pragma once

#include <cstdlib>
#include <iterator>

#include "engine/base/Random.h"
#include "engine/base/Strings.h"

namespace tuppo {

/// A number from the environment, with which a long run widens a test.
inline int NumberSetting(const char* variable, int fallback) {
    const char* value = std::getenv(variable);
    return value ? ParseInt(value).value() : fallback;
}

/// The chance of a stress test, which is kept apart from the game's own.
class Chance : public Random {
public:
    using Random::Random;

    static int Seed() { return NumberSetting("PELLTUPPO_SEED", 1); }

    bool Percent(int percent) { return Next(100) < percent; }
    auto& Among(auto& choices) { return choices[Next(static_cast<int>(std::size(choices)))]; }
};

}  // namespace tuppo
