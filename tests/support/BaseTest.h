#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace tuppo {

/// Gives a test its own data folder, the virtual clock in UTC and a fixed seed, and fails it on any
/// logged error that it did not expect. Set PELLTUPPO_LOG=1 to see the debug lines.
class BaseTest : public ::testing::Test {
protected:
    /// Wednesday 2025-03-12 10:00:00 UTC.
    static constexpr std::int64_t kStartMillis = 1'741'773'600'000;

    BaseTest();
    ~BaseTest() override;

    /// An error containing this text has to be logged, before or after this call, and is then no fault.
    void ExpectError(std::string fragment);
    /// Such errors may be logged.
    void AllowError(std::string fragment);
    /// How many lines of any kind contain this text so far.
    int CountLogged(std::string_view fragment) const;

    static void SetTimeZone(const char* posixZone);

    const std::filesystem::path folder;

private:
    mutable std::mutex mutex;
    std::vector<std::pair<std::string, LogType>> logged;
    std::vector<std::string> expectedErrors;
    std::vector<std::string> allowedErrors;
    Scope listening;
};

}  // namespace tuppo
