/*
 * Turns the adventure screen's buttons into popups. Each difficulty button goes through Describe,
 * which sends its event and opens the specification popup for that mode, so no level starts here.
 * The prize and rule buttons open their popups directly.
 */
#include "modes/adventure/AdventurePanel.h"

#include "engine/template/ComponentRegistry.h"
#include "services/analytics/FireBaseEventHelper.h"
#include "shell/popups/PopUpManager.h"

namespace tuppo {
namespace {

void Describe(Mode mode, const std::string& eventName) {
    FireBaseEventHelper::Track(eventName);
    PopUpManager::Instance().StartAdventureSpecificationPanel(static_cast<int>(mode));
}

}  // namespace

REGISTER_COMPONENT(AdventurePanel, Close, StartEasyMode, StartHardMode, StartHellMode, StartMyPrize,
                   StartAdventureRule)

void AdventurePanel::TrackWhich(const std::string& eventName, Mode mode) {
    // A mode that is no adventure is reported as easy, so `which` always holds an adventure mode's
    // number.
    const Mode which = IsAdventure(mode) ? mode : Mode::ADVENTRUE_EASY;
    FireBaseEventHelper::Track(eventName, {{"which", static_cast<int>(which)}});
}

void AdventurePanel::StartEasyMode() {
    Describe(Mode::ADVENTRUE_EASY, "ClickEasyModel");
}

void AdventurePanel::StartHardMode() {
    Describe(Mode::ADVENTRUE_HARD, "ClickHardModel");
}

void AdventurePanel::StartHellMode() {
    Describe(Mode::ADVENTRUE_HELL, "ClickHellModel");
}

void AdventurePanel::StartMyPrize() {
    PopUpManager::Instance().ShowMyPrizePanel();
}

void AdventurePanel::StartAdventureRule() {
    PopUpManager::Instance().ShowAdventureRulePanel();
}

}  // namespace tuppo
