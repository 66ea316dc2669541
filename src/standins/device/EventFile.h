#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"

namespace tuppo::standins {

/// What an outside service was told, as JSON lines in the data folder. Any thread.
///
/// A full file takes the place of the one before it, so a service never holds more than two files' worth.
class EventFile {
public:
    static constexpr std::uintmax_t kMaxBytes = 512 << 10;

    /// The file is "events/" + `service` + ".jsonl".
    explicit EventFile(std::string_view service);

    /// Adds a line: the time, then the members of `entry`. It is lost when the folder cannot be written.
    void Append(const Json& entry);
    /// The lines that are kept, oldest first.
    std::vector<Json> Read() const;

private:
    const std::filesystem::path file;
    const std::filesystem::path previous;
    mutable std::mutex mutex;
};

}  // namespace tuppo::standins
