#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Record.h"

namespace tuppo {

/// One promotion that is a web page.
struct TempActive {
    int id = 0;
    std::string entranceIcon;
    std::int64_t start = 0;
    std::int64_t end = 0;
    std::string activityH5;
    std::vector<std::string> placementList;
    RECORD_FIELDS(id, entranceIcon, start, end, activityH5, placementList)
};

/// A reply without content.
struct TempResponse {};

}  // namespace tuppo
