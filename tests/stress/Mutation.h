#pragma once

#include <string>

#include "stress/Chance.h"

namespace tuppo {

/// Text that tends to upset whatever reads, formats or draws it.
std::string HostileText(Chance& chance);

/// The text with a few faults. JSON mostly stays JSON, so that the fault gets past the parser, and is also
/// changed where it lies inside a string, plain or compressed.
std::string Mutate(const std::string& text, Chance& chance);

}  // namespace tuppo
