/*
 * Holds the GameHelper methods that touch the screen: translation, toasts, and showing or hiding
 * nodes through SetShown.
 */
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Toast.h"
#include "shell/GameHelper.h"

namespace tuppo {
namespace {

constexpr float kToastSeconds = 2;
constexpr Color kToastBackground{0, 0, 0, 0.9F};

// The three go together: a node with alpha 0 alone could still catch input meant for what lies
// behind it.
void SetShown(Node& object, bool isShown) {
    object.SetAlpha(isShown ? 1 : 0);
    object.SetInteractable(isShown);
    object.SetBlocksInput(isShown);
}

}  // namespace

std::string GameHelper::GetTranslation(std::string_view term) {
    return Localization::Translate(term);
}

void GameHelper::ShowToast(std::string_view msg) {
    Toast::Show(msg, kToastSeconds, kToastBackground, ToastPosition::MiddleCenter);
}

void GameHelper::NetworkError() {
    ShowToast(GetTranslation("network_error"));
}

void GameHelper::ShowGameObject(Node& object) {
    SetShown(object, true);
}

void GameHelper::HideGameObject(Node& object) {
    SetShown(object, false);
}

bool GameHelper::IsObjectShow(const Node& object) {
    // The cast drops the fraction, so a node at alpha 0.99 gives 0 and counts as hidden; during a
    // fade-in it is shown only at the full 1.
    return static_cast<int>(object.Alpha()) == 1;
}

}  // namespace tuppo
