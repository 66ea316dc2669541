#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Geometry.h"
#include "engine/template/TemplateElement.h"

namespace tuppo {

/// Reads the XML of templates; docs/templates.md describes it. Faults are thrown as TemplateError.
class TemplateReader {
public:
    /// A packaged template, read once and kept.
    static const TemplateElement& Load(std::string_view path);
    /// `file` is what errors call the text.
    static TemplateElement Parse(std::string_view xml, const std::string& file);
    /// A colour of the palette in "Kit/Styles".
    static std::optional<Color> NamedColor(std::string_view name);
};

}  // namespace tuppo
