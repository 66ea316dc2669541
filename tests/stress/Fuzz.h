#pragma once

#include <functional>
#include <string>
#include <vector>

#include "stress/Chance.h"

namespace tuppo {

/// Reads a text of the sample's kind and says what came of it, in words that differ between paths.
using FuzzTarget = std::function<std::string(std::size_t sample, const std::string& text)>;

/// Gives `target` mutations of the samples: `runs` of them, or as many as fit into PELLTUPPO_FUZZ_SECONDS.
/// An input with a new outcome is mutated further. The latest input is kept in the file PELLTUPPO_FUZZ_INPUT.
void Fuzz(const std::vector<std::string>& samples, int runs, const FuzzTarget& target);

}  // namespace tuppo
