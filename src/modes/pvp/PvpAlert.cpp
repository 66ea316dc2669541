/*
 * Animates a dialog in and out and destroys it at the end. Open must run before Close, which uses
 * the nodes it stored.
 */
#include "modes/pvp/PvpAlert.h"

#include "engine/scene/Scenes.h"
#include "engine/template/Templates.h"
#include "engine/tween/Tween.h"

namespace tuppo {
namespace {

constexpr float kAnimationSeconds = 0.25F;

}  // namespace

Node& PvpAlert::Make(std::string_view templatePath) {
    return Templates::Instantiate(templatePath, *Handle(Scenes::Find("Home")));
}

void PvpAlert::Open(Node& backgroundNode, Node& bodyNode) {
    background = &backgroundNode;
    body = &bodyNode;
    // The tweens start from these values, so they are set first.
    background->SetAlpha(0);
    body->SetScale(0);
    Tween::Fade(*background, 1, kAnimationSeconds);
    Tween::Scale(*body, 1, kAnimationSeconds).SetEase(Ease::InOutBack);
}

void PvpAlert::Close() {
    isClosing = true;
    GetNode().SetInteractable(false);
    Tween::Fade(*background, 0, kAnimationSeconds);
    // Destroying the node only when the shrinking ends lets the animation be seen.
    Tween::Scale(*body, 0, kAnimationSeconds).OnComplete([this] { GetNode().Destroy(); });
}

}  // namespace tuppo
