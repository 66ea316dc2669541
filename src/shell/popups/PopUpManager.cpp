/*
 * Keeps one entry for each popup type, with its node and its current scale tween. SetRoot has to
 * run before a popup is adopted or shown, since both use the root. All popups share
 * isPopupShowing: Show sets it and closing clears it.
 */
#include "shell/popups/PopUpManager.h"

#include "shell/GameHelper.h"

namespace tuppo {
namespace {

constexpr float kScaleSeconds = 0.3F;

}  // namespace

void PopUpManager::SetRoot(Node& node) {
    root = node;
    HideRoot();
}

void PopUpManager::BringToFront() {
    root->SetAsLastSibling();
}

void PopUpManager::Adopt(std::type_index type, Node& node) {
    Panel& panel = components[type];
    // Later calls stop here, so asking again for a popup that is open does not scale it to 0.
    if (panel.node) return;
    panel.node = node;
    node.SetParent(*root);
    node.SetScale(0);
}

void PopUpManager::Show(std::type_index type, bool withAnim) {
    isPopupShowing = true;
    GameHelper::ShowGameObject(*root);
    Panel& panel = components[type];
    if (!panel.node) return;
    // A closing tween still running would go on shrinking the panel that is being reopened.
    panel.scaling.Kill();
    panel.node->SetInteractable(true);
    panel.node->SetScale(withAnim ? 0.F : 1.F);
    if (withAnim) panel.scaling = Tween::Scale(*panel.node, 1, kScaleSeconds);
}

void PopUpManager::Close(std::type_index type, bool withAnim) {
    Panel& panel = components[type];
    if (!panel.node) return;
    isPopupShowing = false;
    if (!withAnim) return HideRoot();
    panel.scaling.Kill();
    panel.node->SetInteractable(false);
    panel.scaling = Tween::Scale(*panel.node, 0, kScaleSeconds).OnComplete([this] {
        // A popup opened during the 0.3 seconds of closing has set the flag again, and the root
        // then stays visible.
        if (!isPopupShowing) HideRoot();
    });
}

void PopUpManager::CloseAllPopup() {
    isPopupShowing = false;
    HideRoot();
}

void PopUpManager::HideRoot() {
    // A panel that was left open would otherwise come back with the next popup.
    for (auto& [type, panel] : components) {
        panel.scaling.Kill();
        if (panel.node) panel.node->SetScale(0);
    }
    if (root) GameHelper::HideGameObject(*root);
}

}  // namespace tuppo
