/*
 * Settles adventure uploads: it checks that the mode is open, enrols the player, draws a prize for
 * a won level and records it. ListPrizes reads those rows back. WearUploadedSkin takes skins
 * counted from 1, so numbers counted from 0 are raised by one first.
 */
#include "standins/server/Adventure.h"

#include <algorithm>

#include "standins/server/AdventureOdds.h"
#include "standins/server/Players.h"

namespace tuppo::standins::adventure {
namespace {

constexpr const char* kNoPrize = "-1";
constexpr const char* kUltimatePrize = "7";
constexpr int kUltimateSkin = 18;

// The result indexes the percent columns of the odds table, so both must keep the same order of
// difficulties.
size_t RequestedDifficulty(const Call& call) {
    const auto found = std::ranges::find(kDifficulties, call.request.Text("rewardType"));
    RefuseUnless(found != kDifficulties.end(), RefusalCode::Malformed, "rewardType is not a difficulty");
    return static_cast<size_t>(found - kDifficulties.begin());
}

// Takes each chance off the roll until it falls below 0. On "common" a roll of 50 goes to 50 - 45
// = 5, then 5 - 12 = -7, and wins "3". That column adds up to 70, so a roll of 70 or more wins
// nothing. A forced prize skips the roll.
std::string DrawPrize(const Call& call, size_t difficulty) {
    if (const auto& forced = call.scenario.adventure->forcedPrize) return *forced;
    int roll = call.random.Next(100);
    for (const Odds& odds : kOdds) {
        roll -= odds.percent[difficulty];
        if (roll < 0) return odds.prize;
    }
    return kNoPrize;
}

}  // namespace

Json UploadResult(const Call& call) {
    RefuseUnless(call.scenario.adventure.has_value(), RefusalCode::NotRunning, "adventure mode is closed");
    const std::string player = players::Enrol(call);
    const size_t difficulty = RequestedDifficulty(call);
    const int64_t skinNumber = call.request.Integer("skinId", -1);
    players::WearUploadedSkin(call, player, skinNumber);

    const std::string prize = call.request.Flag("isSuccess") ? DrawPrize(call, difficulty) : kNoPrize;
    // A forced prize of "-1" counts as no prize too and leaves no row.
    if (prize != kNoPrize)
        call.db.Run("INSERT INTO prizes VALUES (?, ?, ?)", {player, prize, call.today.Now()});
    // The client puts this skin on without telling the server.
    if (prize == kUltimatePrize) players::WearUploadedSkin(call, player, kUltimateSkin + 1);
    return {{"result", {{"reward", prize}, {"skinId", skinNumber}, {"uid", call.request.Text("uid")}}}};
}

Json ListPrizes(const Call& call) {
    return {{"rewardList", call.db.Run(R"(SELECT code AS rewardCode, wonAt AS createTime FROM prizes
                                          WHERE unionId = ? ORDER BY rowid DESC)",
                                       {call.request.PlayerId()})}};
}

Json AddSkin(const Call& call) {
    // Unlike every other upload, this one counts skins from 0.
    players::WearUploadedSkin(call, players::Enrol(call), call.request.IntegerText("skinId") + 1);
    return nullptr;
}

}  // namespace tuppo::standins::adventure
