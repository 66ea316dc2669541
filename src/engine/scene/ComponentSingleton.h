#pragma once

#include <typeinfo>

#include "engine/scene/Node.h"

namespace tuppo {

/// The base of a component of which the scene holds one. Main thread.
///
/// The instance is made on first use, and again after its node was destroyed: by T's own
/// `static Node& CreatePrefab()` (private, with this class as a friend), or else on a new empty node.
/// Either way it starts backstage, and its creation steps have run when Instance returns.
template <class T, class Base = Component>
class ComponentSingleton : public Base {
public:
    static T& Instance() {
        if (T* existing = Existing()) return *existing;
        if constexpr (requires { T::CreatePrefab(); }) {
            return T::CreatePrefab().template Get<T>();
        } else {
            return Node::Create(typeid(T).name()).Add<T>();
        }
    }

    /// The instance if there is one, without making it.
    static T* Existing() { return static_cast<T*>(instance.Get()); }

protected:
    // Known from construction on, so that the creation steps can already call Instance.
    ComponentSingleton() {
        if (!instance) instance = this;
    }

private:
    static inline Handle<ComponentSingleton> instance;
};

}  // namespace tuppo
