#pragma once

namespace tuppo {

/// Why a promotion is shown.
enum class DisplaySource { FromButton = 1, FromProactiveDisplay = 2, FromFCM = 3 };

/// As the analytics events spell it.
inline const char* Name(DisplaySource source) {
    constexpr const char* kNames[] = {"FromButton", "FromProactiveDisplay", "FromFCM"};
    return kNames[static_cast<int>(source) - 1];
}

}  // namespace tuppo
