#include "standins/server/Adventure.h"

#include <algorithm>
#include <array>

#include "standins/server/Players.h"

namespace tuppo::standins::adventure {
namespace {

constexpr std::array<std::string_view, 3> kDifficulties = {"common", "hard", "hell"};
constexpr const char* kNoPrize = "-1";
constexpr const char* kUltimatePrize = "7";
constexpr int kUltimateSkin = 18;

struct Odds {
    const char* prize;
    std::array<int, kDifficulties.size()> percent;
};

// The rules popup and docs/stand-ins.md quote this table. What a column leaves of 100 wins nothing.
constexpr Odds kOdds[] = {
    {"1", {45, 35, 15}},  // general skin
    {"3", {12, 15, 10}},  // sticker sheet
    {"5", {8, 10, 10}},   // keyring
    {"2", {5, 15, 35}},   // rare skin
    {"4", {0, 6, 12}},    // mug
    {"6", {0, 3, 8}},     // plush
    {"7", {0, 1, 10}},    // all four rare skins
};

size_t RequestedDifficulty(const Call& call) {
    const auto found = std::ranges::find(kDifficulties, call.request.Text("rewardType"));
    RefuseUnless(found != kDifficulties.end(), RefusalCode::Malformed, "rewardType is not a difficulty");
    return static_cast<size_t>(found - kDifficulties.begin());
}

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
