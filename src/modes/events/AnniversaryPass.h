#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "shell/Constant.h"
#include "shell/player/Stored.h"

namespace tuppo {

/// The stored days on which the anniversary pass was collected, each written "MM/dd".
struct AnniversaryPass {
    static std::vector<std::string> StampedDays() {
        using Days = std::vector<std::string>;
        if (Prefs::GetString(Constant::ANNI_PASS_DATE).empty()) return {};
        return Stored::Load<Days>(Constant::ANNI_PASS_DATE).value_or(Days());
    }

    static bool IsStamped(const std::string& day) { return std::ranges::count(StampedDays(), day) > 0; }
};

}  // namespace tuppo
