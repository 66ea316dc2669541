/*
 * Plays random actions in a game whose server misbehaves, and checks that no exception goes
 * uncaught and that the home screen can still be reached. SetUp starts the session first and only
 * then puts the moody server in front of the session's server; the test sets the mood before it
 * launches the game. Each walk home is made in the Healthy mood, and the scenario's mood comes
 * back after it. One seed feeds the monkey, its friend, the server and the game's own random
 * numbers.
 */
#include "stress/Monkey.h"

#include <iostream>

#include "engine/base/Files.h"
#include "stress/Friend.h"
#include "stress/MoodyServer.h"
#include "support/game/GameTest.h"

namespace tuppo {
namespace {

using namespace std::chrono_literals;

// The last action is followed by a walk too: 150 actions make one walk, while 1200 make three,
// after 500, 1000 and 1200.
constexpr int kActionsBetweenWalks = 500;

struct Outing {
    const char* scenario;
    Mood mood;
};

void PrintTo(const Outing& outing, std::ostream* stream) {
    *stream << outing.scenario;
}

class MonkeyTest : public GameTest, public ::testing::WithParamInterface<Outing> {
protected:
    void SetUp() override {
        scenario = standins::LoadScenario(GetParam().scenario);
        Random::SeedAll(seed);
        WriteFile(folder / "device-id", "0123456789abcdef0123456789abcdef");
        StartSession();
        server.emplace(Server(), seed);
        // A healthy run leaves here with no error allowed, so that any error it logs fails the
        // test.
        if (mood == Mood::Healthy) return;
        for (const char* complaint : {"http://127.0.0.1", "Reload ", "The server's map set is unusable",
                                      "A picture of the promotion cannot be loaded"})
            AllowError(complaint);
        // The server names this picture, and a gift that the game does not know shows as none.
        if (mood == Mood::Garbling) AllowError("Missing picture: Textures/Pvp/invite-pvp-gift-");
    }

    // The mood changes before the release, so that a request served after it already follows the
    // new mood.
    void SetMood(Mood next) {
        server->mood = next;
        server->Release();
        screen.requestPatience = next == Mood::Slow ? 3ms : 5s;
    }

    const int seed = Chance::Seed();
    // The setting counts in the order of Mood, so 2 makes every scenario run as Failing.
    const Mood mood{NumberSetting("PELLTUPPO_MOOD", static_cast<int>(GetParam().mood))};
    std::optional<MoodyServer> server;
};

TEST_P(MonkeyTest, BreaksNothingAndAlwaysFindsItsWayHome) {
    const int actions = NumberSetting("PELLTUPPO_ACTIONS", 150);
    Monkey monkey(screen, *session, seed);
    Friend friendOfMonkey(seed);
    Chance chance(seed);
    SetMood(mood);
    Launch();
    for (int done = 1; done <= actions; ++done) {
        monkey.Act();
        if (scenario.server.matches && done > 50) friendOfMonkey.Update();
        // Some replies come late, and others after their time-out.
        if (mood == Mood::Slow && chance.Percent(3)) server->Release();
        ASSERT_EQ(Log::UncaughtCount(), 0) << "at action " << done;
        if (done % kActionsBetweenWalks != 0 && done != actions) continue;

        SetMood(Mood::Healthy);
        const bool isHome = monkey.WalkHome();
        // This has to come before the assertion, which leaves the test body when it fails.
        if (!isHome) Look("no-way-home");
        ASSERT_TRUE(isHome) << "after action " << done;
        SetMood(mood);
    }
    std::cout << JsonText({{"pressed", monkey.pressed}, {"seen", monkey.seen}}) << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, MonkeyTest,
                         ::testing::Values(Outing{"default", Mood::Failing},
                                           Outing{"showcase", Mood::Garbling},
                                           Outing{"single-offer", Mood::Slow},
                                           Outing{"plain", Mood::Healthy}));

}  // namespace
}  // namespace tuppo
