#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Singleton.h"
#include "engine/scene/Node.h"

namespace tuppo {

/// Pools of template instances, which come back as they were left: the caller parents and fills them.
class PrefabObject : public Singleton<PrefabObject> {
public:
    /// Ask for the indices 0, 1, 2... in order, and each gives the same instance every time.
    Node& GetGameObject(const std::string& path, int index);

    /// A queued instance of that effect, or a new one; null for an unknown key.
    Node* GetDynamicObject(const std::string& key);
    void RecoveryDynamicObject(const std::string& key, Node& object);
    /// Destroys every pooled instance of both kinds.
    void Clear();

private:
    std::map<std::string, std::vector<Handle<Node>>> Objects;
    std::map<std::string, std::deque<Handle<Node>>> DynamicObjects;
};

}  // namespace tuppo
