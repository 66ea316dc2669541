#pragma once

#include "core/board/GameEnums.h"
#include "shell/popups/Popup.h"

namespace tuppo {

class Image;
class Text;

/// Describes one adventure difficulty, and starts its level.
class AdventureSpecificationPanel : public Popup<AdventureSpecificationPanel> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/AdventureSpecificationPanel";

    /// A mode that is no adventure leaves the texts as they are.
    void RefreshMode(int newMode);
    void StartGame();
    void Close() { CloseWithAnimation(); }

private:
    void OnCreate() override;

    Text* title = nullptr;
    Text* desc = nullptr;
    Image* picture = nullptr;
    Mode mode = Mode::DEFAULT;
};

}  // namespace tuppo
