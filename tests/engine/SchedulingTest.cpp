/*
 * Checks tasks, timers, tweens, workers and subjects against a virtual clock that moves in frames
 * of a sixtieth of a second. The tests start work under an owner or for good, let frames or
 * seconds pass, and compare the recorded steps with the exact frame in which they are due. Several
 * destroy, hide or stop the owner midway to see that nothing more is called.
 */
#include "engine/Engine.h"
#include "engine/base/MainThread.h"
#include "engine/base/Subject.h"
#include "engine/base/Worker.h"
#include "engine/tween/Tween.h"
#include "support/engine/EngineTest.h"

namespace tuppo {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using SchedulingTest = EngineTest;
using Steps = std::vector<std::string>;

// The step is taken by value because the coroutine outlives the call. The list is a reference, so
// it must outlive the task.
Task Note(Steps& steps, std::string step, double seconds) {
    co_await Seconds(seconds);
    steps.push_back(step);
}

Task Sequence(Steps& steps) {
    steps.push_back("begun");
    co_await Note(steps, "inner", 1);
    co_await EndOfFrame();
    steps.push_back("same frame");
    co_await NextFrame();
    throw std::runtime_error("task broke");
}

TEST_F(SchedulingTest, ATaskRunsInOrderAndItsExceptionEndsOnlyItself) {
    ExpectError("task broke");
    Steps steps;
    const TaskHandle task = Tasks::Start(Lifetime::Forever(), Sequence(steps));
    Tasks::Start(Lifetime::Forever(), Note(steps, "other", 2));
    // One frame short of a second, so that the next single frame must bring both the inner step
    // and the one at the end of that frame.
    Wait(59 / 60.0);
    EXPECT_THAT(steps, ElementsAre("begun"));
    screen.Frame();
    EXPECT_THAT(steps, ElementsAre("begun", "inner", "same frame"));
    Wait(1);
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(steps.back(), "other");
    EXPECT_EQ(Log::UncaughtCount(), 1);
}

Task AwaitHidden(Handle<Node> node) {
    // Once the node is gone, following the handle throws, and that exception has to end the task.
    co_await Until([&node] { return !node->IsActive(); });
    ADD_FAILURE() << "the node was never hidden";
}

TEST_F(SchedulingTest, AConditionThatThrowsEndsItsTaskAndNotTheLoop) {
    ExpectError("bad_weak_ptr");
    // Conditions are tested both by a frame and by the question when the next one is due, so each
    // must cope with a throw on its own.
    const std::function<void()> loopSteps[] = {[&] { screen.Frame(); }, Engine::NextDue};
    for (const auto& loopStep : loopSteps) {
        Node& node = Scenes::Stage().AddChild("watched");
        // The task is not owned by the node, or destroying the node would end it before the
        // condition could throw.
        const TaskHandle task = Tasks::Start(Lifetime::Forever(), AwaitHidden(node));
        node.Destroy();
        loopStep();
        EXPECT_FALSE(task.IsRunning());
    }
    screen.Frame();
    // One report for each round; the extra frame must not repeat them.
    EXPECT_EQ(Log::UncaughtCount(), 2);
}

TEST_F(SchedulingTest, EveryKindOfCallbackEndsWithItsOwner) {
    Node& node = Scenes::Stage().AddChild("owner");
    Steps steps;
    const auto note = [&] { steps.push_back("called"); };
    Subject<> subject;
    subject.Subscribe(node, note);
    Timer::After(node, 0.1, note);
    Timer::Every(node, 0.1, note);
    Tween::Scale(node, 2, 0.1F).OnComplete(note);
    MainThread::Post(node, note);
    const auto reply = node.Bind(note);
    const Handle<Node> handle = node;

    node.Destroy();
    Wait(1);
    subject.Raise();
    // The bound function may still be called after its owner's end and then does nothing.
    reply();
    EXPECT_THAT(steps, ElementsAre());
    EXPECT_FALSE(handle);
    EXPECT_EQ(Tasks::Count() + Tween::Count(), 0);
}

TEST_F(SchedulingTest, DeactivatingANodeEndsItsTasksForGoodButNotItsTweens) {
    Node& parent = Scenes::Stage().AddChild("parent");
    Node& node = parent.AddChild("node");
    Steps steps;
    node.StartTask(Note(steps, "task", 0.5));
    Tween::Scale(node, 2, 0.5F).OnComplete([&] { steps.push_back("tween"); });
    parent.SetActive(false);
    // Reactivated at once, so a task that was merely paused would finish within the second and
    // show up in the steps.
    parent.SetActive(true);
    Wait(1);
    EXPECT_THAT(steps, ElementsAre("tween"));
}

TEST_F(SchedulingTest, TweensLoopPauseAndEndExactlyOnTheirTarget) {
    Node& node = Scenes::Stage().AddChild("node");
    int steps = 0;
    const Tween tween =
        Tween::Move(node, {90, 0}, 1).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo).OnStepComplete([&] {
            ++steps;
        });
    Wait(1.25);
    // A quarter into the second loop, which runs backwards: 90 * 0.75 is 67.5.
    EXPECT_NEAR(node.Position().x, 67.5, 0.01);
    tween.Pause();
    Wait(5);
    tween.Resume();
    Wait(0.25);
    EXPECT_NEAR(node.Position().x, 45, 0.01);
    Wait(1.5);
    EXPECT_EQ(node.Position(), Vec2(90, 0));
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(tween.IsActive());

    Tween::Path(node, {{90, 30}, {90, 30}, {0, 30}}, 1).SetEase(Ease::Linear);
    Wait(0.5);
    // The path is 30 + 0 + 90 = 120 long, the doubled point adding nothing. Half of it is 60,
    // which is 30 past the corner, so x is 90 - 30.
    EXPECT_NEAR(node.Position().x, 60, 0.01);
    EXPECT_NEAR(node.Position().y, 30, 0.01);
}

TEST_F(SchedulingTest, AKilledShakeLeavesItsNodeInPlace) {
    Node& node = Scenes::Stage().AddChild("node");
    const Rect before = node.WorldRect();
    Tween::Shake(node, 10, 5).SetId("shake").OnComplete([] { FAIL(); });
    Wait(0.1);
    EXPECT_NE(node.WorldRect(), before);
    Tween::KillId("shake");
    EXPECT_EQ(node.WorldRect(), before);
    // Long enough for the shake to have run out, so a completion that had outlived the kill would
    // fail the test.
    Wait(11);
}

TEST_F(SchedulingTest, WorkersFollowTheVirtualClockWithoutDriftAndStopAtOnce) {
    int ticks = 0;
    Worker worker;
    // Sleep returns false once the worker is stopped, which ends the loop. The count is raised on
    // the main thread, so it needs no lock.
    worker.Start([&](Worker::Context& context) {
        while (context.Sleep(1000ms)) MainThread::Post(Lifetime::Forever(), [&] { ++ticks; });
    });
    Wait(180 - 1 / 60.0);
    // Three minutes less one frame. A worker that drifted by a frame would miss this count or the
    // next.
    EXPECT_EQ(ticks, 179);
    screen.Frame();
    EXPECT_EQ(ticks, 180);
    worker.Stop();
    Wait(2);
    EXPECT_EQ(ticks, 180);
}

TEST_F(SchedulingTest, ASubscriberAddedDuringARaiseHearsOnlyTheNext) {
    Subject<int> subject;
    std::vector<int> heard;
    const SubscriptionId first = subject.Subscribe(Lifetime::Forever(), [&](int) {
        // The id is captured by reference before it has its value, which works because the
        // callback runs only in a later raise.
        subject.Unsubscribe(first);
        subject.Subscribe(Lifetime::Forever(), [&](int value) { heard.push_back(value); });
    });
    subject.Raise(1);
    subject.Raise(2);
    EXPECT_THAT(heard, ElementsAre(2));
}

}  // namespace
}  // namespace tuppo
