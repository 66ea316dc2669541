#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace tuppo {

/// A generator of game chance, never of secrets. All take their seeds from one source, so one number
/// replays a whole run.
class Random {
public:
    Random();
    explicit Random(std::uint64_t seed) : generator(seed) {}

    /// Fixes the source of all later seeds; without this it differs from run to run.
    static void SeedAll(std::uint64_t seed);

    /// From 0 to `end` - 1.
    int Next(int end) { return Next(0, end); }
    /// From `first` to `end` - 1; `first` when the range is empty.
    int Next(int first, int end);
    float Range(float low, float high);
    /// A random UUID in its hyphenated lower-case form.
    std::string Uuid();

    /// For std::shuffle and its kin.
    std::mt19937_64& Generator() { return generator; }

private:
    std::mt19937_64 generator;
};

}  // namespace tuppo
