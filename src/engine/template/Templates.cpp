/*
 * Turns template elements into nodes with their components attached. Each building call hands an
 * element to Make, which adds a child, lets Build fill it and its children recursively, and runs
 * the creation steps once the tree is complete. A TemplateError thrown while building is caught in
 * Make, one thrown while loading in Instantiate; both log it and return an empty child. Check
 * stops after Build, and Preloads reads the root's attributes without building.
 */
#include "engine/template/Templates.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"
#include "engine/template/Attributes.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateReader.h"

namespace tuppo {
namespace {

struct Stretch {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

constexpr Stretch kStretches[] = {
    {"fill", {0, 0}, {1, 1}},       {"fill-x", {0, 0.5}, {1, 0.5}},  {"fill-y", {0.5, 0}, {0.5, 1}},
    {"fill-top", {0, 1}, {1, 1}},   {"fill-bottom", {0, 0}, {1, 0}}, {"fill-left", {0, 0}, {0, 1}},
    {"fill-right", {1, 0}, {1, 1}},
};

/// The component that each element stands for.
const std::map<std::string_view, std::string> kTags = {
    {"node", ""},         {"image", "Image"},       {"text", "Text"},        {"button", "Button"},
    {"slider", "Slider"}, {"scroll", "ScrollView"}, {"input", "InputField"}, {"skeleton", "SkeletonGraphic"},
};

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words = Split(text, ' ');
    std::erase(words, "");
    return words;
}

void ConfigureRect(Node& node, const Attributes& attributes) {
    const auto* stretch = std::ranges::find(kStretches, attributes.GetString("anchor"), &Stretch::name);
    if (stretch != std::end(kStretches)) {
        node.SetAnchors(stretch->min, stretch->max);
    } else {
        node.SetAnchor(attributes.GetAlignment("anchor", Vec2(0.5F)));
    }
    // The default is the middle of the anchors, so fill-top gets (0.5, 1) and hangs from the edge
    // it is anchored to.
    node.SetPivot(attributes.GetVec2("pivot", (node.AnchorMin() + node.AnchorMax()) * 0.5F));

    const Insets margin = attributes.GetInsets("margin");
    const Vec2 low(margin.left, margin.bottom);
    const Vec2 high(margin.right, margin.top);
    // 1 on an axis where the anchors span the parent, 0 where they meet, so the sums below cover
    // both cases without branching.
    const Vec2 stretched = node.AnchorMax() - node.AnchorMin();
    Vec2 size = attributes.GetVec2("size", node.SizeDelta());
    size = {attributes.GetFloat("width", size.x), attributes.GetFloat("height", size.y)};
    // A stretched axis takes its size from the margins alone. With fill-x, margins of 10 left and
    // 20 right and a height of 40, this gives (-30, 40): 30 narrower than the parent.
    node.SetSizeDelta(size * (1.F - stretched) - (low + high) * stretched);
    // Uneven margins shift the node: in that example, with the pivot at 0.5, x moves by 10 * 0.5 -
    // 20 * 0.5 = -5.
    node.SetPosition(attributes.GetVec2("pos") +
                     (low * (1.F - node.Pivot()) - high * node.Pivot()) * stretched);
}

void ConfigureNode(Node& node, const Attributes& attributes) {
    ConfigureRect(node, attributes);
    node.SetScale(attributes.GetVec2("scale", Vec2(1)));
    node.SetRotation(attributes.GetFloat("rotation"));
    node.SetAlpha(attributes.GetFloat("alpha", 1));
    node.SetActive(attributes.GetBool("active", true));
    node.SetClips(attributes.GetBool("clip"));
    node.SetOpaque(attributes.GetBool("opaque"));
    node.SetTapTarget(attributes.GetBool("blocks") || attributes.GetBool("opaque"));
    node.SetIgnoresLayout(attributes.GetBool("ignoreLayout"));
    // Read and dropped, so that ExpectAllRead in Build does not find it left over; Preloads uses
    // the value.
    attributes.GetString("preload");
}

std::vector<std::string> ComponentNames(const TemplateElement& element, const Attributes& attributes) {
    const auto tag = kTags.find(element.tag);
    if (tag == kTags.end()) element.Fail("unknown element <" + element.tag + ">");
    // Scripts come first, so that a control can find a handler on its own node.
    std::string names = attributes.GetString("script");
    if (element.tag != "image" && attributes.Has("sprite")) names += " Image";
    // `kind` replaces the tag's own component. A button with the script Shop and a sprite gives
    // Shop, Image, Button.
    names += " " + attributes.GetString("kind", tag->second);
    if (attributes.Has("layout")) names += " Layout";
    if (attributes.Has("outlineWidth")) names += " OutlineEx";
    return Words(names);
}

Node& Placeholder(const TemplateError& error, Node& parent, const std::string& name) {
    Log::Error(error.what());
    return parent.AddChild(name);
}

}  // namespace

void Templates::Build(const TemplateElement& element, Node& node) {
    const Attributes attributes(element);
    node.source = &element;
    node.SetName(attributes.GetString("name", element.tag));
    ConfigureNode(node, attributes);
    for (const std::string& name : ComponentNames(element, attributes)) {
        auto component = ComponentRegistry::Make(name);
        if (!component) element.Fail("unknown script " + name);
        node.Attach(std::move(component)).Configure(attributes);
    }
    // Has to follow the loop, since components read attributes of their own in Configure.
    attributes.ExpectAllRead();
    for (const TemplateElement& child : element.children) Build(child, node.AddChild(""));
}

Node& Templates::Make(const TemplateElement& element, Node& parent, const std::string& name) {
    Node& node = parent.AddChild(name);
    try {
        Build(element, node);
    } catch (const TemplateError& error) {
        node.Destroy();
        return Placeholder(error, parent, name);
    }
    // Build has just named the node from the template, so the caller's name must be set after it.
    if (!name.empty()) node.SetName(name);
    node.CreateComponents();
    return node;
}

Node& Templates::Instantiate(std::string_view path, Node& parent) {
    // Without a slash, npos + 1 wraps to 0 and the whole path becomes the name.
    const std::string name = std::string(path.substr(path.rfind('/') + 1)) + "(Clone)";
    try {
        return Make(TemplateReader::Load(path), parent, name);
    } catch (const TemplateError& error) {
        return Placeholder(error, parent, name);
    }
}

Node& Templates::Instantiate(std::string_view path) {
    return Instantiate(path, Scenes::Backstage());
}

Node& Templates::Instantiate(const TemplateElement& element, Node& parent) {
    return Make(element, parent, "");
}

// Rebuilds from the source element, so later changes to the original are not copied, except that
// the new name comes from its current one.
Node& Templates::Clone(const Node& original, Node& parent) {
    if (!original.source) throw std::logic_error(original.Path() + " did not come from a template");
    Node& node = Make(*original.source, parent, original.Name() + "(Clone)");
    node.SetActive(true);
    return node;
}

void Templates::Check(std::string_view path) {
    Node scratch("");
    Build(TemplateReader::Load(path), scratch);
}

std::vector<std::string> Templates::Preloads(std::string_view path) {
    return Words(Attributes(TemplateReader::Load(path)).GetString("preload"));
}

}  // namespace tuppo
