/*
 * Lays out the anniversary event as one item per day and scrolls to today. The items must exist
 * before the scrolling, which measures them.
 */
#include "modes/events/PopupPanel_Anniversary.h"

#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "modes/ReusedItems.h"
#include "modes/events/AnniversaryItem.h"
#include "modes/events/EventDates.h"
#include "modes/events/ZubActivityConfig.h"

namespace tuppo {

REGISTER_COMPONENT(PopupPanel_Anniversary, CloseAnniversary)

void PopupPanel_Anniversary::OnCreate() {
    m_descTxt = &Part<Text>("m_descTxt");
    m_clockPanel = &Part("m_clockPanel");
    m_itemref = &Part("m_itemref");
}

void PopupPanel_Anniversary::UpdatePageData() {
    const auto dates = EventDates::Of(ZubActivityConfig::Instance().Anniversary());
    if (!dates) return CloseWithAnimation();
    m_descTxt->SetRichText(dates->Describe("Anni/Desc"));

    ShowReusedItems(*m_clockPanel, *m_itemref, dates->count);
    for (int i = 0; i < dates->count; ++i)
        m_clockPanel->Child(i).Get<AnniversaryItem>().Init(dates->first.AddDays(i));
    Part("noDays").SetActive(dates->count == 0);
    // With no days there is no child to scroll to, and the clamp below would get an upper bound of
    // -1.
    if (dates->count == 0) return;

    // Before the event this is clamped to the first day, after it to the last: day index 5 of a
    // 3-day event becomes 2.
    const auto today = static_cast<int>((DateTime::Now() - dates->first) / std::chrono::days(1));
    ScrollTo(m_clockPanel->Child(std::clamp(today, 0, dates->count - 1)));
}

void PopupPanel_Anniversary::ScrollTo(const Node& item) {
    // The items have just changed, so sizes and positions are only right after a rebuild.
    GetNode().RebuildLayout();
    const float viewHeight = m_clockPanel->Parent()->Size().y;
    const float farthest = std::max(0.F, m_clockPanel->Size().y - viewHeight);
    // Items lie at negative y. In a view 400 high, an item at -500 moves the panel to 300, and one
    // at -100 leaves it at 0.
    m_clockPanel->SetPosition({0, std::clamp(-item.LocalPosition().y - viewHeight / 2, 0.F, farthest)});
}

void PopupPanel_Anniversary::CloseAnniversary() {
    Log::Debug("close anniversary");
    CloseWithAnimation();
}

}  // namespace tuppo
