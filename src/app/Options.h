#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Geometry.h"

namespace CLI {
class App;
}

namespace tuppo {

/// What the command line says about a run of the game.
struct Options {
    std::filesystem::path dataDir;
    std::filesystem::path settingsFile;
    std::string scenario = "default";
    std::optional<Pixels> size;
    /// Empty takes the environment's.
    std::string language;
};

/// "720x1280"; nothing for anything else or for an absurd size.
std::optional<Pixels> ParseSize(const std::string& text);

/// The frame of a main function: reads the game's options, and those that `addOptions` declares, and
/// calls `run`. Whatever goes wrong ends in one line on standard error and a status that is not 0.
int RunProgram(int argc, char** argv, const std::string& name, const std::string& description,
               const std::function<void(const Options&)>& run,
               const std::function<void(CLI::App&)>& addOptions = {});

}  // namespace tuppo
