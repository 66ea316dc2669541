#pragma once

#include <numeric>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/base/Random.h"

namespace tuppo {

/// Draws the elements of an array in random order, each once. The array stays the caller's.
template <class T>
class RandomIndexUtil {
public:
    explicit RandomIndexUtil(std::span<const T> values)
        : values(values), indexes(values.size()), undrawn(static_cast<int>(values.size())) {
        std::iota(indexes.begin(), indexes.end(), 0);
    }

    /// Throws when everything has been drawn.
    T GetNextItem() {
        if (undrawn == 0) throw std::runtime_error("Can Not Get Next Random Index");
        const int slot = random.Next(undrawn--);
        const int drawn = indexes[slot];
        indexes[slot] = indexes[undrawn];
        return values[drawn];
    }

    /// How many elements are left.
    int endPos() const { return undrawn; }

private:
    std::span<const T> values;
    /// The positions not yet drawn fill the first `undrawn` slots.
    std::vector<int> indexes;
    int undrawn;
    Random random;
};

}  // namespace tuppo
