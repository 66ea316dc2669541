#pragma once

#include "shell/popups/Popup.h"

namespace tuppo {

class Text;

/// Announces the blind-box party, and starts the daily game in which its cards appear.
class PopupPanel_Blindbox : public Popup<PopupPanel_Blindbox> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/PopupBlindBoxPanel";

    /// Closes the popup when the party has no usable dates.
    void UpdatePageData();
    void CloseBlindbox();
    void StartChallenge();

private:
    void OnCreate() override;

    Text* m_descTxt = nullptr;
};

}  // namespace tuppo
