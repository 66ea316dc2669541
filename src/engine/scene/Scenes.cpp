/*
 * Owns the three root nodes in file-wide pointers and makes each on first use. A scene change
 * empties the stage and the backstage and builds the new template under the stage, while the
 * overlay keeps its nodes.
 */
#include "engine/scene/Scenes.h"

#include "engine/template/TemplateReader.h"
#include "engine/template/Templates.h"

namespace tuppo {
namespace {

std::unique_ptr<Node> stage;
std::unique_ptr<Node> overlay;
std::unique_ptr<Node> backstage;

}  // namespace

std::unique_ptr<Node> Scenes::MakeRoot(const char* name) {
    auto root = std::make_unique<Node>(name);
    root->isRoot = true;
    root->SetPivot({0, 0});
    root->SetSize(Canvas::Size());
    root->RefreshActive();
    return root;
}

Node& Scenes::Stage() {
    // The assignment yields the pointer itself, so the first call makes the root and later ones
    // return the same node until Clear.
    return *(stage ? stage : stage = MakeRoot("Stage"));
}

Node& Scenes::Overlay() {
    return *(overlay ? overlay : overlay = MakeRoot("Overlay"));
}

Node& Scenes::Backstage() {
    return *(backstage ? backstage : backstage = MakeRoot("Backstage"));
}

void Scenes::Load(std::string_view scene) {
    Stage().DestroyChildren();
    Backstage().DestroyChildren();
    Templates::Instantiate(TemplateReader::Load("Scenes/" + std::string(scene)), Stage());
}

Node* Scenes::Find(std::string_view name) {
    Node* found = Stage().FindPart(name);
    // The stage wins when both hold the name. The overlay is not searched.
    return found ? found : Backstage().FindPart(name);
}

void Scenes::KeepAcrossScenes(Node& node) {
    node.SetParent(Overlay());
}

void Scenes::RebuildLayout() {
    Stage().RebuildLayout();
    Overlay().RebuildLayout();
}

void Scenes::Clear() {
    for (Node* root : {&Stage(), &Backstage(), &Overlay()}) root->DestroyChildren();
    // Runs while the roots still stand; they go only afterwards, and a later call to an accessor
    // makes a new one.
    Node::FreeDestroyed();
    stage.reset();
    backstage.reset();
    overlay.reset();
}

}  // namespace tuppo
