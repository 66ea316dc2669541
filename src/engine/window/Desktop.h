#pragma once

#include <string>

namespace tuppo {

/// What the desktop around the window offers. Where there is no real window, these reach nothing.
class Desktop {
public:
    static void SetClipboard(const std::string& text);
    /// Opens the address in the system's browser. False when that was not possible.
    static bool OpenUrl(const std::string& url);
};

}  // namespace tuppo
