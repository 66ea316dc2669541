#pragma once

#include "engine/scene/ComponentSingleton.h"
#include "engine/scene/Scenes.h"
#include "engine/template/Templates.h"

namespace tuppo {

/// The base of a mode's full screen, which lies over the home panel. It is made once and from then on only
/// hidden and shown. T names its template in a public `kTemplate`.
template <class T, class Base = Component>
class ModeScreen : public ComponentSingleton<T, Base> {
public:
    void Show() {
        if (!homeUI) homeUI = Scenes::Find("HomePanel(Clone)");
        if (gameUI) return gameUI->SetActive(true);
        gameUI = this->GetNode();
        gameUI->SetParent(*Handle<Node>(Scenes::Find("Home")));
        gameUI->SetActive(true);
    }

    void Close() { this->GetNode().SetActive(false); }

private:
    friend class ComponentSingleton<T, Base>;
    static Node& CreatePrefab() { return Templates::Instantiate(T::kTemplate); }

    Handle<Node> homeUI;
    Handle<Node> gameUI;
};

}  // namespace tuppo
