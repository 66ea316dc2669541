/*
 * Watches presses and releases from anywhere while enabled. A release after a press hides the
 * node, unless something under the pointer belongs to a Blocker; OnEnable clears the press, so a
 * lone release does nothing.
 */
#include "shell/widgets/Blocker.h"

#include <algorithm>

#include "engine/scene/SceneWalk.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Input.h"

namespace tuppo {

REGISTER_COMPONENT(Blocker)

void Blocker::OnEnable() {
    state = false;
    Input::onPress.Subscribe(listening, [this] { state = true; });
    Input::onRelease.Subscribe(listening, [this] {
        if (state && CheckGuiRaycastObjects()) GetNode().SetActive(false);
    });
}

bool Blocker::CheckGuiRaycastObjects() {
    state = false;
    return std::ranges::none_of(SceneWalk::Raycast(Input::PointerPosition()),
                                [](const Node* hit) { return hit->FindInParents<Blocker>() != nullptr; });
}

}  // namespace tuppo
