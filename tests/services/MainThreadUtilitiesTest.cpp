/*
 * Checks helpers that work across frames: a queue that carries actions to the main thread, a
 * coroutine wrapper that can pause and stop, and an on-screen log. Results are recorded in local
 * vectors or read from the screen as the test steps frames. Other threads are joined before the
 * next frame, so what they posted is already queued.
 */
#include <thread>

#include "engine/base/MainThread.h"
#include "engine/template/Templates.h"
#include "services/util/GameUILog.h"
#include "services/util/ThreadUtil.h"
#include "services/util/ZubCoroutine.h"
#include "shell/home/Home.h"
#include "support/game/GameTest.h"

namespace tuppo {
namespace {

using ::testing::ElementsAre;
using ThreadUtilTest = EngineTest;
using ZubCoroutineTest = EngineTest;
using ZubCoroutineSceneTest = GameTest;
using GameUILogTest = EngineTest;

TEST_F(ThreadUtilTest, DropsWhatComesBeforeInitAndDrainsTheRestInOrder) {
    std::vector<int> ran;
    const auto post = [&](int n) {
        // n is copied because the action runs after post has returned. A -1 would show that it ran
        // on the wrong thread.
        ThreadUtil::RunOnMainThread([&, n] { ran.push_back(MainThread::IsCurrent() ? n : -1); });
    };
    post(0);
    ThreadUtil::Init();
    std::jthread([&] {
        post(1);
        ThreadUtil::RunOnMainThread(nullptr);
        // This action posts 2 while the queue is being drained, and 2 still runs in the same
        // frame.
        ThreadUtil::RunOnMainThread([&] { post(2); });
    }).join();
    screen.Frame();
    EXPECT_THAT(ran, ElementsAre(1, 2));

    ExpectError("action broke");
    ThreadUtil::RunOnMainThread([] { throw std::runtime_error("action broke"); });
    // The throw ends the drain for this frame, so 3 waits in the queue for the next one.
    post(3);
    screen.Frame();
    EXPECT_THAT(ran, ElementsAre(1, 2));
    screen.Frame();
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

// Counts up to end with a pause after each number but the last: from 0 to 3 takes two pauses. The
// caller's count is changed directly and must outlive the task.
Task CountTo(int end, int& count, double pause) {
    while (++count < end) co_await Seconds(pause);
}

TEST_F(ZubCoroutineTest, PausesResumesAndReportsItsOwnEnd) {
    int count = 0;
    std::vector<bool> finished;
    ZubCoroutine task(CountTo(3, count, 1), true);
    task.Finished().Subscribe(Lifetime::Forever(), [&](bool manual) { finished.push_back(manual); });
    EXPECT_EQ(count, 0);
    screen.Frame();
    task.Pause();
    Wait(5);
    EXPECT_EQ(count, 1);
    task.Unpause();
    // The one second wait ran out while the task was paused, so a single frame is enough to move
    // on.
    screen.Frame();
    EXPECT_EQ(count, 2);
    Wait(1);
    EXPECT_THAT(finished, ElementsAre(false));
    EXPECT_FALSE(task.Running());
}

TEST_F(ZubCoroutineTest, AStopLetsTheCurrentWaitRunOut) {
    int count = 0;
    std::vector<bool> finished;
    ZubCoroutine stopped(CountTo(9, count, 1), true);
    stopped.Finished().Subscribe(Lifetime::Forever(), [&](bool manual) { finished.push_back(manual); });
    Wait(0.5);
    stopped.Stop();
    Wait(0.4);
    // The stop comes at 0.5 seconds, but the end is reported when the one second wait is over,
    // between 0.9 and 1.1. The body does not resume, so count stays 1.
    EXPECT_THAT(finished, ElementsAre());
    Wait(0.2);
    EXPECT_THAT(finished, ElementsAre(true));
    EXPECT_EQ(count, 1);
}

// The start-up's loading scene gives way to the home scene as the game always changes scenes.
TEST_F(ZubCoroutineSceneTest, TheNextSceneEndsTasksSilentlyAndRunsLaterOnesAfresh) {
    constexpr double kPause = 60;
    int count = 0;
    std::vector<bool> finished;
    const auto track = [&](ZubCoroutine& task) {
        task.Finished().Subscribe(Lifetime::Forever(), [&](bool manual) { finished.push_back(manual); });
    };
    Launch();
    ZubCoroutine orphaned(CountTo(9, count, kPause), true);
    track(orphaned);
    Wait(0.1);
    ASSERT_FALSE(Home::instance);
    // The scene must change within the first pause, so the limit is ten seconds shorter than that
    // pause.
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(Home::instance); }, kPause - 10));
    Wait(kPause);
    EXPECT_EQ(count, 1);
    EXPECT_THAT(finished, ElementsAre());

    // count goes on from 1, so this task pauses once, at 2, and ends at 3.
    ZubCoroutine later(CountTo(3, count, 1), true);
    track(later);
    Wait(3);
    EXPECT_THAT(finished, ElementsAre(false));
    EXPECT_EQ(count, 3);
}

TEST_F(GameUILogTest, ShowsAndCountsMessagesFromAnyThreadCutBetweenCharacters) {
    Templates::Instantiate("Prefabs/GameUILog", Scenes::Stage());
    // The emoji takes four bytes in UTF-8 and must survive whole, while the text after it is cut.
    const std::string kept = std::string(1001, 'a') + "😀";
    ExpectError("It broke");
    Log::Error("It broke");
    Log::Debug("A plain line");
    std::jthread([&] { Log::Debug(kept + "beyond"); }).join();
    Tap("ChangeVisible");
    Look("log-console");
    EXPECT_TRUE(Shows("It broke\n    stackTrace:"));
    EXPECT_EQ(TextOf("textItemPrefab(Clone)"), kept);
    EXPECT_EQ(TextOf("visibleBtn/Text"), "-- Log:2 -- Error:1");
    EXPECT_EQ(GameUILog::instance()->GetNode().Parent(), &Scenes::Overlay());
}

}  // namespace
}  // namespace tuppo
