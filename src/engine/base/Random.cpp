/*
 * Draws random numbers and UUIDs. A default-built Random takes its seed from one shared engine
 * under seedMutex, so SeedAll has to run before the generators it should govern are built;
 * existing ones keep their own sequence.
 */
#include "engine/base/Random.h"

#include <fmt/format.h>

#include <mutex>

namespace tuppo {
namespace {

std::mutex seedMutex;

std::mt19937_64& Seeds() {
    static std::mt19937_64 seeds(std::uint64_t{std::random_device{}()} << 32 | std::random_device{}());
    return seeds;
}

std::uint64_t NextSeed() {
    const std::scoped_lock lock(seedMutex);
    return Seeds()();
}

}  // namespace

Random::Random() : generator(NextSeed()) {}

void Random::SeedAll(std::uint64_t seed) {
    const std::scoped_lock lock(seedMutex);
    Seeds().seed(seed);
}

int Random::Next(int first, int end) {
    // The distribution includes both of its ends, hence the - 1: Next(0, 6) draws from 0 to 5.
    return end <= first ? first : std::uniform_int_distribution(first, end - 1)(generator);
}

float Random::Range(float low, float high) {
    return std::uniform_real_distribution(low, high)(generator);
}

std::string Random::Uuid() {
    const std::uint64_t high = generator();
    const std::uint64_t low = generator();
    // The fixed 4 is the UUID version, and the mask with 0x8000 keeps the fourth group between
    // 8000 and bfff, as the variant bits require.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       (low >> 48 & 0x3fff) | 0x8000, low & 0xffff'ffff'ffff);
}

}  // namespace tuppo
