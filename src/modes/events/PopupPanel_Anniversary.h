#pragma once

#include "shell/popups/Popup.h"

namespace tuppo {

class Text;

/// The anniversary pass, as a calendar of the event's days.
class PopupPanel_Anniversary : public Popup<PopupPanel_Anniversary> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/PopupAnniversaryPanel";

    /// Closes the popup when the event has no usable dates.
    void UpdatePageData();
    void CloseAnniversary();

private:
    void OnCreate() override;
    /// Brings the item as near to the middle of the view as the calendar's ends allow.
    void ScrollTo(const Node& item);

    Text* m_descTxt = nullptr;
    Node* m_clockPanel = nullptr;
    Node* m_itemref = nullptr;
};

}  // namespace tuppo
