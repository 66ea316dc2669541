/*
 * Keeps a log of JSON lines in two files, moving the current one aside when the next line would
 * overfill it.
 */
#include "standins/device/EventFile.h"

#include <fstream>

#include "engine/base/AppInfo.h"
#include "engine/base/Clock.h"

namespace tuppo::standins {

EventFile::EventFile(std::string_view service)
    : file(AppInfo::DataFolder() / "events" / service += ".jsonl"), previous(file.string() + ".1") {}

void EventFile::Append(const Json& entry) {
    Json stamped = {{"time", Clock::NowMillis()}};
    stamped.update(entry);
    const std::string line = JsonText(stamped) + '\n';

    // One lock spans the size check, the move and the write, so two threads cannot both move the
    // file.
    const std::scoped_lock lock(mutex);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A missing file lands here as well; making the folder resets the error, and the write then
    // creates the file.
    if (error) {
        std::filesystem::create_directories(file.parent_path(), error);
    } else if (size + line.size() > kMaxBytes) {
        std::filesystem::rename(file, previous, error);
    }
    if (!error) std::ofstream(file, std::ios::app) << line;
}

std::vector<Json> EventFile::Read() const {
    const std::scoped_lock lock(mutex);
    std::vector<Json> entries;
    // The older file comes first to keep the order, and a missing one yields no lines.
    for (const std::filesystem::path& each : {previous, file}) {
        std::ifstream lines(each);
        for (std::string line; std::getline(lines, line);) entries.push_back(ParseJson(line));
    }
    return entries;
}

}  // namespace tuppo::standins
