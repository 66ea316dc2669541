#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Node.h"

namespace tuppo {

/// The three roots of the node tree, each as large as the canvas, and the change from scene to scene.
///
/// The scene called N is the template "Scenes/N".
class Scenes {
public:
    /// Holds the current scene.
    static Node& Stage();
    /// Drawn above every scene and kept across scene changes.
    static Node& Overlay();
    /// Active but never drawn: where a node without a parent waits. It is emptied with the scene.
    static Node& Backstage();

    /// Replaces the current scene at once.
    static void Load(std::string_view scene);
    /// The first node of that name in the scene, or null.
    static Node* Find(std::string_view name);
    /// Moves a node to the overlay, so that it outlives its scene.
    static void KeepAcrossScenes(Node& node);

    /// For the frame loop.
    static void RebuildLayout();
    /// Destroys every node.
    static void Clear();

private:
    static std::unique_ptr<Node> MakeRoot(const char* name);
};

}  // namespace tuppo
