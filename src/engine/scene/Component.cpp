/*
 * Drives components through their steps. Node calls Create, SyncRunning and Destroy as the tree
 * changes; Enlist puts a component that wants frames on a shared list. UpdateAll walks that list,
 * runs OnStart and Update, then drops the entries that want no more.
 */
#include "engine/scene/Component.h"

#include <algorithm>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace tuppo {
namespace {

/// The components that may want a step; the others cost a frame nothing.
std::vector<Handle<Component>> enlistedComponents;

}  // namespace

Node& Component::Part(std::string_view name) const {
    return node->Part(name);
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    SyncRunning();
    node->MarkChanged();
    node->MarkLayoutDirty();
}

TaskHandle Component::StartTask(Task task) const {
    return node->StartTask(std::move(task));
}

void Component::SetUpdating(bool value) {
    if (updating == value) return;
    updating = value;
    Enlist();
}

void Component::Create() {
    if (created) return;
    Guarded([this] { OnCreate(); });
    // Set after OnCreate, so that a SetEnabled inside it cannot bring OnEnable forward.
    created = true;
    SyncRunning();
}

void Component::SyncRunning() {
    if (running == (created && enabled && node->IsActiveInHierarchy())) return;
    // Flipped before the callback, so that a nested call compares with the new state.
    running = !running;
    Enlist();
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

void Component::Destroy() {
    if (created) Guarded([this] { OnDestroy(); });
    EndLifetime();
}

void Component::Enlist() {
    // Restarts the clock, so that the first Update does not count the time spent stopped.
    lastUpdate = Clock::FrameTime();
    if (WantsFrame() && !std::exchange(enlisted, true)) enlistedComponents.emplace_back(this);
}

void Component::UpdateAll() {
    // By index, since a step may enlist more components and move the list.
    for (std::size_t i = 0; i < enlistedComponents.size(); ++i) {
        Component* each = enlistedComponents[i].Get();
        if (!each || !each->running) continue;
        if (!std::exchange(each->started, true)) Guarded([each] { each->OnStart(); });
        // An OnStart that switches updating on has just set lastUpdate to this frame, so elapsed
        // is 0 and Update waits for a later one.
        const double elapsed = Clock::FrameTime() - std::exchange(each->lastUpdate, Clock::FrameTime());
        if (each->WantsFrame() && elapsed > 0) Guarded([&] { each->Update(static_cast<float>(elapsed)); });
    }
    std::erase_if(enlistedComponents, [](const Handle<Component>& each) {
        if (each) each->enlisted = each->WantsFrame();
        return !each || !each->enlisted;
    });
}

bool Component::AnyNeedsFrames() {
    return std::ranges::any_of(enlistedComponents, [](const Handle<Component>& each) {
        return each && each->WantsFrame() && (!each->started || each->node->WasReachedByDrawing());
    });
}

}  // namespace tuppo
