/*
 * Counts each message by type, prints it and passes it to the hooks. The counters are atomic and
 * need no lock; printing and the hook list share one mutex, so hooks run one at a time.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace tuppo {
namespace {

std::mutex mutex;
std::vector<std::pair<Lifetime, Log::Hook>> hooks;
std::atomic<bool> verboseLog = false;
std::atomic<int> errorCount = 0;
std::atomic<int> uncaughtCount = 0;

std::string_view Prefix(LogType type) {
    switch (type) {
        case LogType::Error: return "error: ";
        case LogType::Exception: return "uncaught exception: ";
        case LogType::Warning: return "warning: ";
        default: return "";
    }
}

}  // namespace

void Log::Write(LogType type, std::string_view message) {
    // An exception raises both counters, an error only this one.
    if (type == LogType::Error || type == LogType::Exception) ++errorCount;
    if (type == LogType::Exception) ++uncaughtCount;

    // Held while the hooks run, so a hook that logs or adds a hook would wait on its own thread's
    // lock.
    const std::scoped_lock lock(mutex);
    if (type != LogType::Log || verboseLog) {
        const std::string line = fmt::format("{}{}\n", Prefix(type), message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    // Hooks of ended owners are dropped before the calls below.
    std::erase_if(hooks, [](const auto& entry) { return !entry.first.Alive(); });
    for (const auto& [owner, hook] : hooks) hook(std::string(message), type);
}

void Log::SetVerbose(bool verbose) {
    verboseLog = verbose;
}

void Log::AddHook(Lifetime owner, Hook hook) {
    const std::scoped_lock lock(mutex);
    hooks.emplace_back(std::move(owner), std::move(hook));
}

int Log::ErrorCount() {
    return errorCount;
}

int Log::UncaughtCount() {
    return uncaughtCount;
}

}  // namespace tuppo
