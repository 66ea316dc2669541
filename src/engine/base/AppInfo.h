#pragma once

#include <filesystem>
#include <string>

namespace tuppo {

/// What the program knows about itself.
class AppInfo {
public:
    static std::string Version();

    /// The folder that keeps the player's data between runs. It may turn out not to be writable.
    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(std::filesystem::path folder);
};

}  // namespace tuppo
