#include "support/game/Shell.h"

#include <cstdio>
#include <stdexcept>

namespace tuppo {

std::string RunShell(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run: " + command);
    std::string output;
    for (int each; (each = std::fgetc(pipe)) != EOF;) output += static_cast<char>(each);
    if (pclose(pipe) != 0) throw std::runtime_error("failed: " + command);
    return output;
}

}  // namespace tuppo
