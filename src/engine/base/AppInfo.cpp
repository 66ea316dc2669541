/*
 * Holds the version text and the data folder, which is an empty path until SetDataFolder is
 * called.
 */
#include "engine/base/AppInfo.h"

namespace tuppo {
namespace {
std::filesystem::path dataFolder;
}

std::string AppInfo::Version() {
    return PELLTUPPO_VERSION;
}

const std::filesystem::path& AppInfo::DataFolder() {
    return dataFolder;
}

void AppInfo::SetDataFolder(std::filesystem::path folder) {
    dataFolder = std::move(folder);
}

}  // namespace tuppo
