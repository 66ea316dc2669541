/*
 * Keeps at most one toast: Show destroys the one in `current`, then leaves the new node to Play,
 * which fades it in, waits, fades it out and destroys it.
 */
#include "engine/ui/Toast.h"

#include "engine/scene/Scenes.h"
#include "engine/template/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace tuppo {
namespace {

constexpr float kFadeSeconds = 0.15F;

Handle<Node> current;

Task Play(Node& toast, float seconds) {
    toast.SetAlpha(0);
    Tween::Fade(toast, 1, kFadeSeconds);
    // The fade-in is not awaited, so it counts towards `seconds`: with 2, the toast lasts about
    // 2.15.
    co_await Seconds(seconds);
    Tween::Fade(toast, 0, kFadeSeconds).OnComplete([&toast] { toast.Destroy(); });
}

}  // namespace

void Toast::Show(std::string_view message, float seconds, Color background, ToastPosition position) {
    if (current) current->Destroy();
    Node& toast = Templates::Instantiate("Kit/Toast", Scenes::Overlay());
    current = toast;

    const int index = static_cast<int>(position);
    // TopRight is 2 and gives (1, 1); BottomCenter is 7 and gives (0.5, 0). Used as anchor and
    // pivot alike, it keeps the body inside that corner or edge.
    const Vec2 corner = Vec2(index % 3, 2 - index / 3) / 2.F;
    Node& body = toast.Part("body");
    body.SetAnchor(corner);
    body.SetPivot(corner);
    body.Get<Image>().SetColor(background);
    toast.Part<Text>("message").SetText(message);
    toast.StartTask(Play(toast, seconds));
}

}  // namespace tuppo
