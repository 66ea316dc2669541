#pragma once

#include <string>

namespace tuppo {

/// Runs a shell command and gives what it printed, so that an outside tool can check the game's own work.
/// Throws when the command fails.
std::string RunShell(const std::string& command);

}  // namespace tuppo
