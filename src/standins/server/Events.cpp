#include "standins/server/Events.h"

#include <algorithm>

#include "standins/server/CrazyThird.h"
#include "standins/server/Pictures.h"
#include "standins/server/Players.h"

namespace tuppo::standins::events {
namespace {

constexpr int64_t kDayMillis = 24 * 60 * 60 * 1000;

// The client takes 6 minus the whole days of this as its match day, which picks the robot's map and the
// limited skin. The time left in the week therefore gives 0 on Monday to 6 on Sunday.
int64_t MatchWeekMillisLeft(const Today& today) {
    return (6 - today.Weekday()) * kDayMillis + std::min(today.Midnight(1) - today.Now(), kDayMillis - 1);
}

Json DescribeDays(const Today& today, const EventDays& days) {
    return {{"activityEnter", RunsToday(days)},
            {"startDate", std::to_string(today.Date(days.startDay))},
            {"endDate", std::to_string(today.Date(days.endDay))}};
}

Json DescribeParty(const Today& today, const BlindBoxScenario& party) {
    const Json layers = {{"dataTypeA", party.wolf},      {"dataTypeB", party.heart},
                         {"dataTypeC", party.broom},     {"dataTypeMustA", party.poo},
                         {"dataTypeMustB", party.paper}, {"dataTypeSpecial", party.leaf}};
    Json description = DescribeDays(today, party.days);
    description["conditionConfig"] = {{"dataLayer", layers}, {"special", DescribeDays(today, party.days)}};
    return description;
}

}  // namespace

Json DescribeGame(const Call& call) {
    const ServerScenario& scenario = call.scenario;
    // The poster links to itself, so that a tap on it leads nowhere outside this machine.
    const std::string poster = scenario.poster ? pictures::Address(call.origin, "poster") : "";
    Json game = {{"android", scenario.shareLink},
                 {"ios", scenario.shareLink},
                 {"url", poster},
                 {"shareUrl", poster},
                 {"banner", scenario.banner},
                 {"slot", true},
                 {"activityEntry", scenario.adventure.has_value()},
                 {"filterSkinArr", scenario.hiddenSkins}};
    if (scenario.matches) {
        game["pvpConfig"] = {{"pvpEffectiveTime", MatchWeekMillisLeft(call.today)},
                             {"pvpEntry", true},
                             {"pvpPlayEntry", scenario.matches->playable}};
    }
    return game;
}

Json DescribeEvents(const Call& call) {
    Json description = {{"l", crazy_third::DescribeEvents(call)}};
    if (const auto& days = call.scenario.anniversary)
        description["oneYear"] = DescribeDays(call.today, *days);
    if (const auto& party = call.scenario.blindBoxParty) {
        description["blindBoxParty"] = DescribeParty(call.today, *party);
    }
    return description;
}

Json UploadBlindBoxResult(const Call& call) {
    const auto& party = call.scenario.blindBoxParty;
    RefuseUnless(party && RunsToday(party->days), RefusalCode::NotRunning, "the party is not running");
    // The game itself is counted by the daily upload that comes with this one.
    players::WearUploadedSkin(call, players::Enrol(call), call.request.IntegerText("dataUid", -1));
    return nullptr;
}

Json StampAnniversary(const Call& call) {
    const auto& days = call.scenario.anniversary;
    RefuseUnless(days && RunsToday(*days), RefusalCode::NotRunning, "the anniversary is not running");
    const Json stamped = call.db.Run("INSERT OR IGNORE INTO anniversaryDays VALUES (?, ?) RETURNING day",
                                     {players::Enrol(call), call.today.Date()});
    RefuseUnless(!stamped.empty(), RefusalCode::DailyLimit, "the pass has today's stamp");
    return nullptr;
}

}  // namespace tuppo::standins::events
