#pragma once

#include <string>
#include <string_view>

namespace tuppo::standins {

/// The id in that file of the data folder, made on first use as 32 hexadecimal digits. Where the file
/// cannot be written, each call makes another.
///
/// The game's seed takes no part, so that two folders are two players whatever they were started with.
std::string KeptId(std::string_view fileName);

}  // namespace tuppo::standins
