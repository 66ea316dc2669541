/*
 * Draws one calendar day by comparing it with today and with the stored stamps.
 */
#include "modes/events/AnniversaryItem.h"

#include <fmt/format.h>

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/events/AnniversaryPass.h"
#include "modes/events/EventDates.h"

namespace tuppo {
namespace {

// The order matters: a future day is locked before its stamp is looked at, and a stamped today is
// "pass", not "clock". An unstamped past day is "unpass".
std::string_view StateOf(const DateTime& day, const DateTime& today) {
    if (day > today) return "lock";
    if (AnniversaryPass::IsStamped(EventDates::DayText(day))) return "pass";
    return day == today ? "clock" : "unpass";
}

}  // namespace

REGISTER_COMPONENT(AnniversaryItem)

void AnniversaryItem::OnCreate() {
    m_dateTxt = &Part<Text>("m_dateTxt");
    m_stateImg = &Part<Image>("m_stateImg");
}

void AnniversaryItem::Init(const DateTime& day) {
    // Without the time of day, today can equal `day`, which is at 00:00.
    const DateTime today = DateTime::Now().Date();
    m_dateTxt->SetText(EventDates::DayText(day));
    m_stateImg->SetSprite(fmt::format("Textures/PopupPanel/Anniversary/ic-anni-{}", StateOf(day, today)));
    Part("todayFrame").SetActive(day == today);
}

}  // namespace tuppo
