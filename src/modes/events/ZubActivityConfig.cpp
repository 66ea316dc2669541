/*
 * Holds the server's event configuration and answers what is in it and what is switched on.
 * LoadConfigData fetches it and SetupConfigData parses it into `configData`, which every lookup
 * reads. Before the first successful load the lookups give null or false.
 */
#include "modes/events/ZubActivityConfig.h"

#include <algorithm>

#include "services/net/ConfigLoader.h"
#include "services/net/NetRequest.h"
#include "shell/GameHelper.h"

namespace tuppo {
namespace {

// Points into the optional itself without copying, so the pointer is only as good as the
// configuration it came from.
template <class T>
const T* IfPresent(const std::optional<T>& value) {
    return value ? &*value : nullptr;
}

}  // namespace

void ZubActivityConfig::LoadConfigData(std::function<void(bool)> done) {
    LoadConfig(
        "activity config", NetRequest::GetActivityConfig2,
        [this](const std::string& payload) { SetupConfigData(payload); }, std::move(done));
}

void ZubActivityConfig::SetupConfigData(const std::string& json) {
    ReadConfig(json, configData);
}

ActivityConfigItem* ZubActivityConfig::CrazyThird() {
    return FirstOfType("crazy_third");
}

ActivityConfigItem* ZubActivityConfig::CrazyThirdRank() {
    return FirstOfType("crazy_third_rank");
}

bool ZubActivityConfig::IsRunning(const ActivityConfigItem* event) {
    // Only the end is checked, not a start. At `endTime` exactly the event is already over.
    return event && GameHelper::GetCalibrationTimeStamp() < event->endTime;
}

const AnniversaryInfo* ZubActivityConfig::Anniversary() const {
    return configData ? IfPresent(configData->oneYear) : nullptr;
}

bool ZubActivityConfig::IsAnniversaryOn() const {
    return Anniversary() && Anniversary()->activityEnter;
}

bool ZubActivityConfig::AreBlindBoxCardsOn() const {
    // This is the party's own switch; IsBlindBoxSpecialOn reads another one deeper in the
    // configuration, so either can be on without the other.
    return configData && configData->blindBoxParty && configData->blindBoxParty->activityEnter;
}

const BlindboxLayerData* ZubActivityConfig::BlindBoxLayers() const {
    return Condition() ? IfPresent(Condition()->dataLayer) : nullptr;
}

bool ZubActivityConfig::IsBlindBoxSpecialOn() const {
    return BlindBoxSpecial() && BlindBoxSpecial()->activityEnter;
}

const BlindboxSpecial* ZubActivityConfig::BlindBoxSpecial() const {
    return Condition() ? IfPresent(Condition()->special) : nullptr;
}

// With several entries of one type, the first in the list wins. The pointer is not const because
// CrazyThirdManager writes the remaining tries through it.
ActivityConfigItem* ZubActivityConfig::FirstOfType(std::string_view type) {
    if (!configData) return nullptr;
    const auto found = std::ranges::find(configData->l, type, &ActivityConfigItem::type);
    return found == configData->l.end() ? nullptr : &*found;
}

const BlindboxCondition* ZubActivityConfig::Condition() const {
    if (!configData || !configData->blindBoxParty) return nullptr;
    return IfPresent(configData->blindBoxParty->conditionConfig);
}

}  // namespace tuppo
