#include "modes/events/AnniversaryItem.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/events/EventDates.h"
#include "shell/Constant.h"
#include "shell/player/Stored.h"

namespace tuppo {
namespace {

bool WasCollected(const DateTime& day) {
    if (Prefs::GetString(Constant::ANNI_PASS_DATE).empty()) return false;
    const auto days = Stored::Load<std::vector<std::string>>(Constant::ANNI_PASS_DATE);
    return days && std::ranges::count(*days, EventDates::DayText(day)) > 0;
}

std::string_view StateOf(const DateTime& day, const DateTime& today) {
    if (day > today) return "lock";
    if (WasCollected(day)) return "pass";
    return day == today ? "clock" : "unpass";
}

}  // namespace

REGISTER_COMPONENT(AnniversaryItem)

void AnniversaryItem::OnCreate() {
    m_dateTxt = &Part<Text>("m_dateTxt");
    m_stateImg = &Part<Image>("m_stateImg");
}

void AnniversaryItem::Init(const DateTime& day) {
    const DateTime today = DateTime::Now().Date();
    m_dateTxt->SetText(EventDates::DayText(day));
    m_stateImg->SetSprite(fmt::format("Textures/PopupPanel/Anniversary/ic-anni-{}", StateOf(day, today)));
    Part("todayFrame").SetActive(day == today);
}

}  // namespace tuppo
