#include "support/game/GameTest.h"

namespace tuppo {
namespace {

using HomeTest = GameTest;

TEST_F(HomeTest, ShowsEveryEntranceThatTheServerEnables) {
    scenario = standins::LoadScenario("showcase");
    GoHome();
    Look("home-showcase");
    for (const char* name : {"adventure", "pvp", "anniversary", "blindbox", "crazyTop10"})
        EXPECT_NE(FindPressable(name), nullptr) << name;
}

TEST_F(HomeTest, IsCompleteWithNothingEnabled) {
    scenario = standins::LoadScenario("plain");
    GoHome();
    Look("home-plain");
    for (const char* name : {"adventure", "pvp", "anniversary", "blindbox", "crazyTop10", "crazyBtn"})
        EXPECT_EQ(FindVisible(name), nullptr) << name;
}

}  // namespace
}  // namespace tuppo
