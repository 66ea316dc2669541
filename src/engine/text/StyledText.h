#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Geometry.h"

namespace tuppo {

/// Characters, each with the colour that a tag gave it.
struct StyledText {
    std::u32string characters;
    std::vector<std::optional<Color>> colors;

    /// Reads `<color=#RRGGBB>` ... `</color>`, which may nest. Anything else is text.
    static StyledText Parse(std::string_view markup);
    /// Markup that shows `text` exactly as it is, whatever it holds.
    static std::string Escape(std::string_view text);
};

}  // namespace tuppo
