/*
 * Checks how the manager of the crazy mode reads its try count from the event data, and how it
 * behaves with no event running.
 */
#include "modes/crazy/CrazyThirdManager.h"

#include "support/game/NetTest.h"

namespace tuppo {
namespace {

using CrazyThirdTries = NetTest;

TEST_F(CrazyThirdTries, WhatIsNoIntegerReadsAsZero) {
    // Text holding an integer is accepted. A fraction is not rounded, and 1e12 is too large for an
    // int, so both give 0.
    const std::pair<Json, int> cases[] = {{2, 2}, {"2", 2}, {"two", 0}, {2.5, 0}, {nullptr, 0}, {1e12, 0}};
    for (const auto& [value, expected] : cases) {
        const Json event = {{"type", "crazy_third"}, {"activityData", {{"leftCount", value}}}};
        ZubActivityConfig::Instance().SetupConfigData(JsonText({{"l", Json::array({event})}}));
        EXPECT_EQ(CrazyThirdManager::Instance().GetActivityCount(), std::pair(expected, 0)) << value;
    }
}

TEST_F(CrazyThirdTries, AfterTheEventsATryStartsAtOnceAndNothingIsSent) {
    std::vector<std::string> heard;
    CrazyThirdManager& crazy = CrazyThirdManager::Instance();
    crazy.UploadStartGame(
        true, [&] { heard.emplace_back("start"); }, [&] { heard.emplace_back("failed"); });
    crazy.UploadGameResult(true, 40,
                           [&](bool show, const auto&) { heard.emplace_back(show ? "rank" : "none"); });
    // Gives a request sent by mistake the time to reach the log before that is checked to be
    // empty.
    AwaitReplies();
    EXPECT_THAT(heard, testing::ElementsAre("start", "none"));
    EXPECT_TRUE(Server().RequestLog().empty());
}

}  // namespace
}  // namespace tuppo
