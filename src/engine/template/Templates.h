#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace tuppo {

/// Builds nodes from templates; docs/templates.md describes them. Main thread.
///
/// The creation steps of all components have run when a call returns. A missing or faulty template logs
/// an error with its file and line and gives an empty node.
class Templates {
public:
    /// The new last child of `parent`, named after the template: "Prefabs/HomePanel/HomePanel" gives
    /// "HomePanel(Clone)".
    static Node& Instantiate(std::string_view path, Node& parent);
    /// The same backstage, for the caller to give a parent.
    static Node& Instantiate(std::string_view path);
    /// An active copy of a node that came from a template, as the template describes it.
    static Node& Clone(const Node& original, Node& parent);
    /// From an element that outlives the node, under the name that the element gives.
    static Node& Instantiate(const TemplateElement& element, Node& parent);

    /// Throws TemplateError for anything that the template names and that is missing. Runs no creation steps.
    static void Check(std::string_view path);
    /// For SceneLoad: the pictures that the root lists under `preload`.
    static std::vector<std::string> Preloads(std::string_view path);

private:
    static Node& Make(const TemplateElement& element, Node& parent, const std::string& name);
    static void Build(const TemplateElement& element, Node& node);
};

}  // namespace tuppo
