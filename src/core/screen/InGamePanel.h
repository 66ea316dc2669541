#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace tuppo {

/// The base of the panels that lie over the table and scale their content in and out.
class InGamePanel : public Component {
public:
    /// Hides the panel at once. It reports nothing, and answers that it still waits for are dropped.
    void Dismiss();

protected:
    /// Shows the panel, as a new opening.
    void Open();
    /// Scales the content out, hides the panel and runs `then`. From now on the panel takes no presses.
    void Close(Node& content, std::function<void()> then);

    Tween ScaleIn(Node& content);
    Tween ScaleOut(Node& content);

    /// Owns the tweens and awaited answers of one opening.
    Scope thisOpening;
};

}  // namespace tuppo
