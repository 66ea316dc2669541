#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Lifetime.h"
#include "engine/base/Tasks.h"

namespace tuppo {

class Attributes;
class Node;

/// A piece of behaviour or look that belongs to one node and ends with it. Include Node.h to use it.
///
/// Its steps come in this order: Configure (from a template), OnCreate, OnEnable, OnStart, Update...,
/// OnDisable, OnDestroy. OnCreate runs at once, also on an inactive node, when the whole template has
/// been built and the components below it have been created.
class Component : public Owner {
public:
    virtual ~Component() = default;

    Node& GetNode() const { return *node; }

    /// The nearest node of that name below this one, or its component of type T. Throws when there is
    /// none. The result may be kept for as long as that node stays below this one.
    Node& Part(std::string_view name) const;
    template <class T>
    T& Part(std::string_view name) const;

    /// A disabled component is treated as if its node were inactive.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }
    /// Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return running; }

    /// Starts a task that ends when the node is deactivated.
    TaskHandle StartTask(Task task) const;

    /// Reads the attributes that a template gives this component. The node's children are not there yet.
    virtual void Configure(const Attributes&) {}

    /// For the frame loop: runs the OnStart and Update steps that are due.
    static void UpdateAll();
    /// For the frame loop: a component is waiting to start, or one that can be seen is updating.
    static bool AnyNeedsFrames();

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, in the first frame after the first OnEnable.
    virtual void OnStart() {}
    /// Each frame while SetUpdating is on, with the seconds since the last call.
    virtual void Update(float /*deltaTime*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The node's size or children have changed; the nodes below it are laid out already.
    virtual void OnLayout() {}

    /// Off by default. Updating keeps the frame loop awake while the node can be seen, so switch it on
    /// only while something moves, and wait with a Timer or a task.
    void SetUpdating(bool value);

private:
    friend class Node;

    void Create();
    void SyncRunning();
    void Destroy();
    void Enlist();
    bool WantsFrame() const { return running && (!started || updating); }

    Node* node = nullptr;
    double lastUpdate = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool updating = false;
    bool enlisted = false;
};

}  // namespace tuppo
