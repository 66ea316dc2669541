/*
 * Shows the dates of the blind-box party and leads from there into the game. Unusable dates close
 * the popup before any text is set.
 */
#include "modes/events/PopupPanel_Blindbox.h"

#include "engine/base/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "modes/events/EventDates.h"
#include "modes/events/ZubActivityConfig.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "shell/home/Home.h"

namespace tuppo {

REGISTER_COMPONENT(PopupPanel_Blindbox, CloseBlindbox, StartChallenge)

void PopupPanel_Blindbox::OnCreate() {
    m_descTxt = &Part<Text>("m_descTxt");
}

void PopupPanel_Blindbox::UpdatePageData() {
    const auto dates = EventDates::Of(ZubActivityConfig::Instance().BlindBoxSpecial());
    if (!dates) return CloseWithAnimation();
    // The end date is not part of the event, so a window ending on 03/10 reads as lasting until
    // "03/09 23:59".
    m_descTxt->SetRichText(dates->Describe("Activity/blindbox_Desc", " 00:00", " 23:59"));
    GetNode().RebuildLayout();
}

void PopupPanel_Blindbox::CloseBlindbox() {
    Log::Debug("close blindbox");
    CloseWithAnimation();
}

void PopupPanel_Blindbox::StartChallenge() {
    Log::Debug("blindbox startchallenge");
    CloseWithAnimation();
    // Each press is tracked twice, under this popup's own event name and under a general one.
    FireBaseEventHelper::Track("Blindbox_Click_TryAgain");
    FireBaseEventHelper::Track("Click_TryAgain");
    Home::InitGamePanel();
}

}  // namespace tuppo
