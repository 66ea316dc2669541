#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/base/Json.h"

namespace tuppo::standins {

inline constexpr int64_t kMaxPageSize = 500;

/// Page `number`, counted from 1, of an array of rows.
inline Json PageOf(const Json& rows, int64_t number, int64_t size) {
    const auto count = static_cast<int64_t>(rows.size());
    return Json::array_t(rows.begin() + std::min(count, (number - 1) * size),
                         rows.begin() + std::min(count, number * size));
}

/// The first row whose member `key` is `value`, or `otherwise`.
inline Json FindRow(const Json& rows, const char* key, const Json& value, Json otherwise) {
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const Json& row) { return row[key] == value; });
    return found == rows.end() ? otherwise : *found;
}

}  // namespace tuppo::standins
