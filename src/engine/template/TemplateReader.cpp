/*
 * Turns template XML into a finished tree of elements. Text is parsed and converted, then Include
 * fills in the parameters and slot, and Expand replaces each include by the template it names,
 * applies styles and descends into the children. Styles and colours come from one sheet, read on
 * first use. Packaged templates are kept after loading, while parsed text is resolved anew on each
 * call.
 */
#include "engine/template/TemplateReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <pugixml.hpp>

#include "engine/base/Resources.h"
#include "engine/base/Strings.h"

namespace tuppo {
namespace {

using AttributeMap = decltype(TemplateElement::attributes);

constexpr std::string_view kParameterPrefix = "param-";
constexpr int kMaxIncludeDepth = 16;

std::string Place(std::string_view xml, const std::string& file, std::ptrdiff_t offset) {
    return fmt::format("{}:{}", file, 1 + std::ranges::count(xml.substr(0, offset), '\n'));
}

TemplateElement Convert(const pugi::xml_node& node, std::string_view xml, const std::string& file) {
    TemplateElement element{.tag = node.name(), .place = Place(xml, file, node.offset_debug())};
    // Text between tags arrives as a child node of another type and is refused here. Comments do
    // not, since pugixml leaves them out by default.
    if (node.type() != pugi::node_element) element.Fail("text belongs in an attribute");
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (!element.attributes.emplace(attribute.name(), attribute.value()).second) {
            element.Fail(fmt::format("the attribute {} is given twice", attribute.name()));
        }
    }
    for (const pugi::xml_node& child : node.children()) element.children.push_back(Convert(child, xml, file));
    return element;
}

TemplateElement ParseXml(std::string_view xml, const std::string& file) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw TemplateError(Place(xml, file, result.offset) + ": " + result.description());
    return Convert(document.document_element(), xml, file);
}

TemplateElement ReadXml(std::string_view path) {
    const ResourceEntry* entry = Resources::Find(path);
    if (!entry) throw TemplateError(fmt::format("Missing template: {}", path));
    return ParseXml(Resources::Read(path).value_or(""), entry->file);
}

// Removes the attribute as well as reading it, so it is not passed on with the rest. A missing
// attribute gives nullopt, which callers can tell from an empty one.
std::optional<std::string> Take(TemplateElement& element, const std::string& name) {
    auto entry = element.attributes.extract(name);
    return entry ? std::optional(std::move(entry.mapped())) : std::nullopt;
}

struct StyleSheet {
    std::map<std::string, AttributeMap, std::less<>> styles;
    std::map<std::string, Color, std::less<>> colors;

    /// The element's own attributes win over its styles, and a later style over an earlier one.
    void Apply(TemplateElement& element) const {
        const std::vector<std::string> names = Split(Take(element, "style").value_or(""), ' ');
        // Insert never overwrites, so the strongest style has to go in first. With style="big
        // red", red is inserted before big, and big only fills what is still missing.
        for (auto name = names.rbegin(); name != names.rend(); ++name) {
            if (name->empty()) continue;
            const auto style = styles.find(*name);
            if (style == styles.end()) element.Fail("unknown style " + *name);
            element.attributes.insert(style->second.begin(), style->second.end());
        }
    }
};

StyleSheet ReadStyleSheet() {
    StyleSheet sheet;
    for (TemplateElement& element : ReadXml("Kit/Styles").children) {
        const std::string name = Take(element, "name").value_or("");
        if (element.tag == "color") {
            const auto color = Color::Parse(Take(element, "value").value_or(""));
            if (!color) element.Fail("not a colour");
            sheet.colors[name] = *color;
        } else {
            // Uses the sheet as read so far, so a style can build on those above it but not on
            // later ones. Calling Sheet() here would re-enter its own initialization.
            sheet.Apply(element);
            sheet.styles[name] = element.attributes;
        }
    }
    return sheet;
}

const StyleSheet& Sheet() {
    // If reading throws, the static stays uninitialized and the next call tries again.
    static const StyleSheet sheet = ReadStyleSheet();
    return sheet;
}

/// Fills "$name" values and the slot, and drops what the parameters switch off.
void Substitute(TemplateElement& element, const AttributeMap& parameters,
                std::vector<TemplateElement>& slotContent) {
    for (auto entry = element.attributes.begin(); entry != element.attributes.end();) {
        const bool isParameter = entry->second.starts_with('$');
        if (isParameter) {
            // Only a value that starts with the sign is replaced, and as a whole: "$title" becomes
            // the parameter title, while "a $title" stays as it is.
            const auto value = parameters.find(std::string_view(entry->second).substr(1));
            if (value == parameters.end()) element.Fail("unknown parameter " + entry->second);
            entry->second = value->second;
        }
        // An attribute whose parameter is empty is removed, so its reader falls back to the
        // default. An empty "if" has to stay, because the check on the child below relies on it.
        entry = isParameter && entry->second.empty() && entry->first != "if" ? element.attributes.erase(entry)
                                                                             : std::next(entry);
    }
    for (TemplateElement& child : std::exchange(element.children, {})) {
        if (child.tag == "slot") {
            // The first slot takes all the content and leaves none for a later one. The content is
            // not substituted here, since its values belong to the including template and not to
            // these parameters.
            std::ranges::move(std::exchange(slotContent, {}), std::back_inserter(element.children));
            continue;
        }
        Substitute(child, parameters, slotContent);
        // Checked after Substitute, so that "$name" is already filled in. An absent "if" keeps the
        // child; an empty one drops it.
        if (Take(child, "if") != "") element.children.push_back(std::move(child));
    }
}

/// `root` as `use` includes it: with its parameters, its other attributes and its children.
TemplateElement Include(TemplateElement root, TemplateElement use) {
    // Comes before the parameters are taken, so a style on the including element can supply them
    // too.
    Sheet().Apply(use);
    AttributeMap parameters;
    // Walks a copy, because the loop erases from the original.
    for (const auto& [name, fallback] : AttributeMap(root.attributes)) {
        if (!name.starts_with(kParameterPrefix)) continue;
        const std::string parameter = name.substr(kParameterPrefix.size());
        // With "param-title", the including element's title is used, or else the declared default.
        // Taking it keeps it from being copied to the root as an ordinary attribute below.
        parameters[parameter] = Take(use, parameter).value_or(fallback);
        root.attributes.erase(name);
    }
    Substitute(root, parameters, use.children);
    // Children that no slot has taken go after the root's own. If there was a slot, this list is
    // empty by now.
    std::ranges::move(use.children, std::back_inserter(root.children));
    // Scripts add up instead of replacing each other, the root's first. The joining must precede
    // the loop below, which overwrites equal names.
    if (use.attributes.contains("script") && root.attributes.contains("script")) {
        use.attributes["script"] = root.attributes["script"] + " " + use.attributes["script"];
    }
    for (auto& [name, value] : use.attributes) root.attributes[name] = std::move(value);
    // Later errors then point to the including element. The bare element that Resolve passes has
    // no place, so the root keeps its own.
    if (!use.place.empty()) root.place = use.place;
    return root;
}

void Expand(TemplateElement& element, int depth) {
    // The root of an included template may be an include itself, so this repeats until an ordinary
    // tag is left. A capitalized tag such as Button is short for the template "Kit/Button".
    while (element.tag == "include" || std::isupper(static_cast<unsigned char>(element.tag.front()))) {
        // The depth is passed by value, so it counts includes along one path down the tree and
        // siblings do not add up. The 17th on a path fails.
        if (++depth > kMaxIncludeDepth) element.Fail("the template includes itself");
        const std::string path =
            element.tag == "include" ? Take(element, "template").value_or("") : "Kit/" + element.tag;
        // Checked here as well as in ReadXml, so that the error carries the place of the including
        // element.
        if (!Resources::Find(path)) element.Fail("unknown template " + path);
        element = Include(ReadXml(path), element);
    }
    Sheet().Apply(element);
    // A style named like the tag supplies defaults. It is inserted last, so own attributes and
    // named styles win over it.
    if (const auto defaults = Sheet().styles.find(element.tag); defaults != Sheet().styles.end()) {
        element.attributes.insert(defaults->second.begin(), defaults->second.end());
    }
    for (TemplateElement& child : element.children) Expand(child, depth);
}

TemplateElement Resolve(TemplateElement raw) {
    // Including with an empty element gives the parameters their defaults and empties the slots.
    // It must precede Expand, or unfilled "$name" values would be handed on to the included
    // templates.
    TemplateElement root = Include(std::move(raw), {});
    Expand(root, 0);
    return root;
}

}  // namespace

const TemplateElement& TemplateReader::Load(std::string_view path) {
    static std::map<std::string, TemplateElement, std::less<>> loaded;
    const auto found = loaded.find(path);
    // References into a std::map stay valid as more templates are added, so callers may keep the
    // result. A template that throws is not stored and is read again next time.
    return found != loaded.end() ? found->second : loaded.emplace(path, Resolve(ReadXml(path))).first->second;
}

TemplateElement TemplateReader::Parse(std::string_view xml, const std::string& file) {
    return Resolve(ParseXml(xml, file));
}

std::optional<Color> TemplateReader::NamedColor(std::string_view name) {
    const auto found = Sheet().colors.find(name);
    return found == Sheet().colors.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace tuppo
