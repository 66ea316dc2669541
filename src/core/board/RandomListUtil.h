#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Random.h"

namespace tuppo {

/// Random choices from a list.
struct RandomListUtil {
    /// `count` elements in random order; the whole list in its own order when it has no more than that.
    template <class T>
    static std::vector<T> TakeRandomCount(std::vector<T> list, int count) {
        if (count <= 0) return {};
        if (count >= std::ssize(list)) return list;
        std::ranges::shuffle(list, Random().Generator());
        list.erase(list.begin() + count, list.end());
        return list;
    }
};

}  // namespace tuppo
