#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Lifetime.h"

namespace tuppo {

enum class LogType { Error, Assert, Warning, Log, Exception };

/// The engine log, written to standard error. Any thread may write to it.
class Log {
public:
    using Hook = std::function<void(const std::string& message, LogType type)>;

    static void Debug(std::string_view message) { Write(LogType::Log, message); }
    static void Warning(std::string_view message) { Write(LogType::Warning, message); }
    static void Error(std::string_view message) { Write(LogType::Error, message); }

    template <class First, class... Rest>
    static void Debug(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        Debug(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                        const Rest&... rest) {
        Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
    }

    static void Write(LogType type, std::string_view message);

    /// Debug lines reach standard error only while this is on. Hooks always get them.
    static void SetVerbose(bool verbose);

    /// Calls `hook` with every later message, on the thread that writes it. The hook must not log.
    static void AddHook(Lifetime owner, Hook hook);

    /// Error lines so far, uncaught exceptions included.
    static int ErrorCount();
    /// Exceptions that have reached a dispatch point.
    static int UncaughtCount();
};

/// A dispatch point: runs a callback and logs an exception that leaves it. False when one did.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Log::Write(LogType::Exception, error.what());
        return false;
    }
}

}  // namespace tuppo
