/*
 * Keeps two kinds of pools. Objects holds one lasting instance for each path and index, while
 * DynamicObjects queues effects that GetDynamicObject gives away and RecoveryDynamicObject takes
 * back; an effect in use is in no pool, so Clear does not reach it.
 */
#include "shell/widgets/PrefabObject.h"

#include <algorithm>
#include <array>

#include "engine/template/Templates.h"

namespace tuppo {
namespace {

constexpr std::array<std::string_view, 5> kEffectKeys = {"Evaluation", "Zan", "Poo", "Bomb", "Heart"};

template <class Pools>
void DestroyAll(Pools& pools) {
    // The map is emptied first, so whatever a destruction sets off does not meet a pool that is
    // being walked.
    for (const auto& [key, pool] : std::exchange(pools, {})) {
        for (const Handle<Node>& object : pool) {
            if (object) object->Destroy();
        }
    }
}

}  // namespace

Node& PrefabObject::GetGameObject(const std::string& path, int index) {
    std::vector<Handle<Node>>& pool = Objects[path];
    // An instance belongs to its index, even when a caller skips ahead, so that a second call finds it.
    if (index >= std::ssize(pool)) pool.resize(index + 1);
    Handle<Node>& object = pool.at(index);
    // An empty handle means a new slot or a node that is gone; either way the slot gets a fresh
    // instance.
    if (!object) object = Templates::Instantiate(path);
    return *object;
}

Node* PrefabObject::GetDynamicObject(const std::string& key) {
    if (std::ranges::count(kEffectKeys, key) == 0) return nullptr;
    for (auto& queue = DynamicObjects[key]; !queue.empty();) {
        Node* object = queue.front().Get();
        queue.pop_front();
        if (object) return object;
    }
    return &Templates::Instantiate("Animations/Prefabs/" + key);
}

void PrefabObject::RecoveryDynamicObject(const std::string& key, Node& object) {
    DynamicObjects[key].emplace_back(object);
}

void PrefabObject::Clear() {
    DestroyAll(Objects);
    DestroyAll(DynamicObjects);
}

}  // namespace tuppo
