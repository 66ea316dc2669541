#pragma once

#include "engine/scene/ComponentSingleton.h"
#include "engine/template/Templates.h"
#include "shell/popups/PopUpManager.h"

namespace tuppo {

/// The base of a panel of the popup manager. T names its template in a public `kTemplate`.
template <class T, class Base = Component>
class Popup : public ComponentSingleton<T, Base> {
protected:
    void CloseWithAnimation() { PopUpManager::Instance().ClosePopup<T>(true); }

private:
    friend class ComponentSingleton<T, Base>;
    static Node& CreatePrefab() { return Templates::Instantiate(T::kTemplate); }
};

}  // namespace tuppo
