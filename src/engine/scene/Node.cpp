/*
 * Builds and changes the tree of nodes and keeps their components in step. Parents own their
 * children; a move is a Detach and an Adopt, after which RefreshActive carries activity down the
 * tree and starts or stops components. Destroy detaches a node, deactivates it, ends it with its
 * subtree and parks the memory in a shared list until FreeDestroyed. Callbacks may change the tree
 * while these methods run, so the loops around them go over copies or by index.
 */
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Scenes.h"

namespace tuppo {
namespace {

int liveNodes = 0;
std::vector<std::unique_ptr<Node>> destroyedNodes;

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
}

int Node::LiveCount() {
    return liveNodes;
}

void Node::FreeDestroyed() {
    destroyedNodes.clear();
}

Node& Node::Create(std::string name) {
    return Scenes::Backstage().AddChild(std::move(name));
}

Node& Node::AddChild(std::string childName) {
    auto owned = std::make_unique<Node>(std::move(childName));
    Node& child = *owned;
    Adopt(std::move(owned));
    child.RefreshActive();
    return child;
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    children.push_back(std::move(child));
    // A stretched child takes its size from the new parent, and this call also marks the layout
    // dirty up through it.
    children.back()->OnSizeChanged();
    MarkChanged();
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent->MarkChanged();
    parent->MarkLayoutDirty();
    parent = nullptr;
    return self;
}

void Node::Destroy() {
    // A repeated call, say from OnDisable, finds no parent and returns.
    if (ended || !parent) return;
    destroyedNodes.push_back(Detach());
    // Without a parent an active node turns inactive, so OnDisable runs before the OnDestroy that
    // End brings.
    RefreshActive();
    End();
}

void Node::End() {
    if (std::exchange(ended, true)) return;
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->Destroy();
    for (Node* child : Children()) {
        // An earlier child's OnDestroy may have moved this one to safety.
        if (child->parent == this) child->End();
    }
    EndLifetime();
}

// Each Destroy takes the last child off the list. Once this node has ended, its children may have
// ended in place, where Destroy does nothing and the loop would not finish.
void Node::DestroyChildren() {
    while (!children.empty() && !ended) children.back()->Destroy();
}

std::string Node::Path() const {
    return parent && !parent->isRoot ? parent->Path() + "/" + name : name;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> list;
    list.reserve(children.size());
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                            siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    const auto from = parent->children.begin() + SiblingIndex();
    const auto to = parent->children.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    if (from == to) return;
    // With A B C D, moving index 0 to 2 gives B C A D, and moving 3 to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    parent->MarkChanged();
    parent->MarkLayoutDirty();
}

void Node::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->ChildCount() - 1);
}

void Node::SetParent(Node& newParent) {
    if (ended || newParent.ended || !parent) throw std::logic_error("cannot move the node " + name);
    for (const Node* above = &newParent; above; above = above->parent) {
        if (above == this) throw std::logic_error("cannot put the node " + name + " below itself");
    }
    newParent.Adopt(Detach());
    RefreshActive();
}

void Node::SetParentKeepingPlace(Node& newParent) {
    // Read before the move, as it depends on the old parent. Only the pivot point is restored; the
    // new parent's scale and rotation still apply.
    const Vec2 place = WorldPosition();
    SetParent(newParent);
    SetWorldPosition(place);
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children) {
        // The first child of a name decides: if the rest of the path is not below it, a later
        // namesake is not tried.
        if (child->name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Node& Node::At(std::string_view path) const {
    Node* found = Find(path);
    if (!found) ThrowMissing(path);
    return *found;
}

Node* Node::FindPart(std::string_view partName) const {
    // Breadth first, so a shallow match beats a deeper one in an earlier branch.
    std::vector<Node*> queue = Children();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->name == partName) return queue[i];
        for (const auto& child : queue[i]->children) queue.push_back(child.get());
    }
    return nullptr;
}

Node& Node::Part(std::string_view partName) const {
    Node* found = FindPart(partName);
    if (!found) ThrowMissing(partName);
    return *found;
}

void Node::ThrowMissing(std::string_view what) const {
    throw std::out_of_range(fmt::format("the node {} has no {}", Path(), what));
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    component->node = this;
    components.push_back(std::move(component));
    MarkLayoutDirty();
    return *components.back();
}

void Node::CreateComponents() {
    for (Node* child : Children()) child->CreateComponents();
    for (std::size_t i = 0; i < components.size() && !ended; ++i) components[i]->Create();
}

void Node::SetActive(bool value) {
    if (active == value) return;
    active = value;
    // MarkChanged would not do when switching off, since it skips a node whose active flag is
    // already false.
    if (WasReachedByDrawing()) Canvas::MarkDirty();
    MarkLayoutDirty();
    RefreshActive();
}

void Node::RefreshActive() {
    if (activeInHierarchy == (active && (isRoot || (parent && parent->activeInHierarchy)))) return;
    activeInHierarchy = !activeInHierarchy;
    // Ends the tasks of the last stretch before OnDisable runs here or below.
    activeStretch.reset();
    // Children first, so that a panel that is being enabled finds its parts active.
    for (Node* child : Children()) child->RefreshActive();
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->SyncRunning();
}

Lifetime Node::WhileActive() {
    if (!activeInHierarchy) return {};
    if (!activeStretch) activeStretch = std::make_unique<Scope>();
    return *activeStretch;
}

TaskHandle Node::StartTask(Task task) {
    return Tasks::Start(WhileActive(), std::move(task));
}

}  // namespace tuppo
