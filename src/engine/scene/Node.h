#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Canvas.h"
#include "engine/scene/Component.h"
#include "engine/scene/Geometry.h"

namespace tuppo {

class Graphic;
struct TemplateElement;

/// A rectangle in the scene tree. A parent owns its children, and later children are drawn on top.
///
/// The rectangle hangs between two anchors, given as fractions of the parent's rectangle (y up). Its
/// size is the distance between the anchors plus `SizeDelta`; its pivot lies `Position` away from the
/// anchors, and scale and rotation turn about it. A new node is 100 × 100 in its parent's centre.
class Node final : public Owner {
public:
    explicit Node(std::string name);
    ~Node();

    /// A new node backstage, where it is active but not drawn until it is given a parent.
    static Node& Create(std::string name);
    Node& AddChild(std::string name);

    /// Takes the node out of the tree and ends it, its components and its children. Their memory stays
    /// valid until the end of the frame, so a component may destroy its own node.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the top of the tree down, joined by "/".
    std::string Path() const;

    Node* Parent() const { return parent; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children.at(index); }
    /// A copy of the list, so that the loop over it may change the tree.
    std::vector<Node*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Becomes the last child of `newParent`, keeping anchors, position and size as numbers.
    void SetParent(Node& newParent);
    /// Becomes the last child of `newParent` without moving on the screen.
    void SetParentKeepingPlace(Node& newParent);

    /// By a path of child names, "Content/Text". Find gives null where At throws.
    Node* Find(std::string_view path) const;
    Node& At(std::string_view path) const;
    template <class T>
    T& At(std::string_view path) const {
        return At(path).Get<T>();
    }
    /// The nearest node of that name at any depth. FindPart gives null where Part throws.
    Node* FindPart(std::string_view partName) const;
    Node& Part(std::string_view partName) const;
    template <class T>
    T& Part(std::string_view partName) const {
        return Part(partName).Get<T>();
    }

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
        component.Component::Create();
        return component;
    }
    /// The first component of that type. TryGet gives null where Get throws.
    template <class T>
    T* TryGet() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& Get() const {
        T* component = TryGet<T>();
        if (!component) ThrowMissing(typeid(T).name());
        return *component;
    }
    template <class T>
    T& GetOrAdd() {
        T* component = TryGet<T>();
        return component ? *component : Add<T>();
    }
    /// On this node or the nearest ancestor that has one; else null.
    template <class T>
    T* FindInParents() const {
        T* component = TryGet<T>();
        return component || !parent ? component : parent->FindInParents<T>();
    }
    /// On this node or, depth first, below it; else null.
    template <class T>
    T* FindInChildren() const {
        T* component = TryGet<T>();
        for (std::size_t i = 0; !component && i < children.size(); ++i)
            component = children[i]->FindInChildren<T>();
        return component;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    /// Ends the next time the node is deactivated; already ended while it is inactive.
    Lifetime WhileActive();
    /// Starts a task that ends when the node is deactivated. On an inactive node it never runs.
    TaskHandle StartTask(Task task);

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value);
    /// The anchored position.
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 value) { Change(position, value); }
    /// From the parent's pivot, whatever the anchors.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 value);
    /// The pivot on the canvas.
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 value);
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 Size() const;
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetSize({width, Size().y}); }
    void SetHeight(float height) { SetSize({Size().x, height}); }
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value) { Change(scale, value); }
    void SetScale(float value) { SetScale(Vec2(value)); }
    /// Degrees counter-clockwise.
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { Change(rotation, degrees); }
    /// Degrees about the vertical axis, as a card turns over: at 90 it is edge-on.
    float Flip() const { return flip; }
    void SetFlip(float degrees) { Change(flip, degrees); }
    /// Passing touches on top of position and scale, so that a shake or a press never disturbs a tween.
    void SetShakeOffset(Vec2 value) { Change(shakeOffset, value); }
    void SetPressScale(float value) { Change(pressScale, value); }

    /// The rectangle around its own pivot.
    Rect LocalRect() const { return RectOfSize(Size()); }
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
    Affine WorldTransform() const;

    /// Alpha and tint multiply down the tree; the three input switches hold for everything below too.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { Change(alpha, value); }
    void SetTint(Color value) { Change(tint, value); }
    /// Off: controls here still catch a tap, but do not react.
    void SetInteractable(bool value) { interactable = value; }
    bool IsInteractable() const { return interactable && (!parent || parent->IsInteractable()); }
    /// Off: taps pass through to what lies behind.
    void SetBlocksInput(bool value) { blocksInput = value; }
    bool BlocksInput() const { return blocksInput; }
    /// Whether this rectangle catches the pointer. Controls switch it on; other nodes let it through.
    void SetTapTarget(bool value) { tapTarget = value; }
    bool IsTapTarget() const { return tapTarget; }
    /// Nothing below is drawn or hit outside this rectangle.
    void SetClips(bool value) { Change(clips, value); }
    /// A promise that this node paints all of its rectangle. While that fills the canvas, what lies
    /// behind is not drawn, and changes there do not wake the screen.
    void SetOpaque(bool value) { Change(opaque, value); }
    /// Layouts leave such a child where it is.
    void SetIgnoresLayout(bool value) { ignoresLayout = value; }
    bool IgnoresLayout() const { return ignoresLayout; }

    /// Lays this subtree out now. Otherwise that happens at the end of the frame.
    void RebuildLayout();
    void MarkLayoutDirty();
    /// Asks for a new drawing, if the last one reached this node.
    void MarkChanged() const {
        if (active && WasReachedByDrawing()) Canvas::MarkDirty();
    }
    bool WasReachedByDrawing() const { return reachedByDrawing == Canvas::Drawing(); }

    static int LiveCount();
    /// For the frame loop: frees the nodes that were destroyed.
    static void FreeDestroyed();

private:
    friend class Graphic;
    friend class Scenes;
    friend class SceneWalk;
    friend class Templates;

    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkChanged();
    }

    Component& Attach(std::unique_ptr<Component> component);
    void CreateComponents();
    void Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void RefreshActive();
    void End();
    [[noreturn]] void ThrowMissing(std::string_view what) const;

    Vec2 ParentSize() const { return parent ? parent->Size() : Vec2(); }
    Vec2 SizeIn(Vec2 parentSize) const { return (anchorMax - anchorMin) * parentSize + sizeDelta; }
    Rect RectOfSize(Vec2 size) const { return {-pivot * size, (1.F - pivot) * size}; }
    Vec2 AnchorPointIn(const Rect& parentRect) const;
    Affine TransformIn(const Rect& parentRect) const;
    void OnSizeChanged();
    void LayOut();

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    Graphic* graphic = nullptr;
    const TemplateElement* source = nullptr;
    std::unique_ptr<Scope> activeStretch;

    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    Vec2 pivot{0.5F};
    Vec2 position{};
    Vec2 sizeDelta{100};
    Vec2 scale{1};
    Vec2 shakeOffset{};
    float pressScale = 1;
    float rotation = 0;
    float flip = 0;
    float alpha = 1;
    Color tint;

    std::uint64_t reachedByDrawing = 0;
    bool isRoot = false;
    bool active = true;
    bool activeInHierarchy = false;
    bool ended = false;
    bool interactable = true;
    bool blocksInput = true;
    bool tapTarget = false;
    bool clips = false;
    bool opaque = false;
    bool ignoresLayout = false;
    bool layoutDirty = true;
};

template <class T>
T& Component::Part(std::string_view name) const {
    return node->Part<T>(name);
}

}  // namespace tuppo
