#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace tuppo::ZubSDK {

/// The SDK's log, which is silent unless its debug flag is set. Any thread.
class ZubUtil {
public:
    using ValueMap = std::map<std::string, std::variant<bool, int, float, double, std::string>>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    /// Logs `label` followed by the flag, and passes the flag on.
    static bool LogAnswer(std::string_view label, bool answer);

    /// Replaces every single-precision number by its text.
    static void FloatsToText(ValueMap& values);
};

}  // namespace tuppo::ZubSDK
