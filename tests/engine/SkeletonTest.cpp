/*
 * Checks skeleton data by itself and then the component that plays it. The first tests parse small
 * skeletons and compare poses at chosen seconds, or the messages for faulty markup. The later ones
 * share a fixture with a looping skeleton and a count of finished rounds, and follow it over time,
 * out of sight, and through changes made by its own subscribers. They also ask whether the engine
 * still needs frames, since a resting skeleton should let the loop sleep.
 */
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Resources.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "support/engine/EngineTest.h"

namespace tuppo {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using ::testing::ThrowsMessage;

SkeletonData Parse(const std::string& body) {
    return SkeletonData::Parse("<skeleton>\n" + body + "</skeleton>", "test.xml");
}

using SkeletonDataTest = BaseTest;

TEST_F(SkeletonDataTest, KeysEaseHoldAndJumpOnTopOfTheSetupPose) {
    const SkeletonData data = Parse(R"(
        <bone name="a" position="10 20" rotation="30" scale="2" alpha="0"/>
        <animation name="go" length="4">
          <position bone="a">1: 0 0; 3: 100 -40 InQuad</position>
          <rotation bone="a">0: 0; 2: 10 Linear; 2: 90</rotation>
          <scale bone="a">0: 1; 4: 3 0 Linear</scale>
          <alpha bone="a">0: 0; 3: 1 OutBack</alpha>
        </animation>)");
    const auto at = [&](float seconds) { return data.PoseAt(data.animations[0], seconds)[0]; };

    // Before its first key a track holds that key's value, here no offset from the setup position.
    EXPECT_EQ(at(0).position, Vec2(10, 20));
    // Halfway between the keys InQuad gives 0.25, so the offset is 25 and -10, added to 10 and 20.
    EXPECT_EQ(at(2).position, Vec2(35, 10));
    EXPECT_EQ(at(4).position, Vec2(110, -20));
    EXPECT_EQ(at(1).rotation, 35);
    // Of two keys at the same time the later one wins, which makes a jump: 30 + 90.
    EXPECT_EQ(at(2).rotation, 120);
    // Scales multiply: the track gives 2 and 0.5 here, and the setup scale is 2. A key with one
    // number sets both axes.
    EXPECT_EQ(at(2).scale, Vec2(4, 1));
    EXPECT_EQ(at(2).alpha, 1) << "an overshoot is cut off";
}

TEST_F(SkeletonDataTest, CopiesHangOnHingesAndShareStaggeredTracks) {
    const SkeletonData data = Parse(R"(
        <bone name="spark" ring="3"/>
        <bone name="arm" mirror="true"><bone name="hand"/></bone>
        <animation name="go" length="4">
          <rotation bone="spark" stagger="1" repeat="true">0: 0; 4: 40 Linear</rotation>
          <rotation bone="hand" delay="0.5" stagger="1">0: 0; 1: 10 Linear</rotation>
        </animation>)");
    // Each spark starts a second after the one before. At second 1 they stand at 1, 0 and -1, and
    // repeating wraps the last to 3, which gives 10, 0 and 30 degrees. The hands stand at 0.5 and
    // -0.5; without repeating, the second holds its first key.
    const std::vector<BonePose> pose = data.PoseAt(data.animations[0], 1);
    std::vector<float> rotations;
    for (const BonePose& each : pose) rotations.push_back(each.rotation);

    // spark, hinge, spark, hinge, spark; arm, hand, hinge, arm, hand
    EXPECT_THAT(rotations, ::testing::ElementsAre(10, -120, 0, -240, 30, 0, 5, 0, 0, 0));
    // The mirrored copy hangs on a hinge that turns it over by a negative scale, so the copied arm
    // and hand keep their own poses.
    EXPECT_EQ(pose[7].scale, Vec2(-1, 1));
    EXPECT_EQ(data.bones[8].parent, 7U);
    EXPECT_EQ(data.bones[9].parent, 8U);
}

TEST_F(SkeletonDataTest, AFaultNamesItsFileAndLine) {
    // Stays on one line, so a fault inside the animation is still on the line of the case.
    const auto track = [](const std::string& xml) {
        return "<animation name='go' length='1'>" + xml + "</animation>";
    };
    const std::pair<std::string, const char*> cases[] = {
        {"<bone></bones>", "mismatch"},
        {"<bone rotate='4'/>", "no attribute \"rotate\""},
        {"<bone position='4'/>", "too few"},
        {"<bone picture='Spine/none'/>", "no picture"},
        {"<bone ring='0'/>", "copies"},
        {"<animation name='go'/>", "length"},
        {track("") + track(""), "name of its own"},
        {track("<alpha bone='b'>0: 1</alpha>"), "no bone \"b\""},
        {track("<alpha bone='a'/>"), "not a key"},
        {track("<alpha bone='a'>0: Bouncy</alpha>"), "not a number"},
        {track("<alpha bone='a'>1: 1; 0: 0</alpha>"), "back in time"},
        {track("<alpha bone='a'>2: 1</alpha>"), "after the animation's end"},
        {track("<alpha bone='a' repeat='true'>0: 1</alpha>"), "take some time"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT(
            [&] { Parse("<bone name='a'/>\n" + each.first + "\n"); },
            ThrowsMessage<std::runtime_error>(AllOf(StartsWith("test.xml:3: "), HasSubstr(each.second))));
    }
}

TEST_F(SkeletonDataTest, EveryPackagedSkeletonLoads) {
    int count = 0;
    for (const std::string& path : Resources::List()) {
        if (!Resources::Find(path)->file.starts_with("skeletons/")) continue;
        EXPECT_TRUE(SkeletonData::Load(path)) << path;
        ++count;
    }
    // Without this the test would pass when no skeleton was listed at all.
    EXPECT_GT(count, 0);
}

class SkeletonGraphicTest : public EngineTest {
protected:
    static constexpr const char* kHeart = "Spine/BlindHeart/UI_Revival_SkeletonData";

    SkeletonGraphicTest() {
        // Subscribed before any test adds its own callback, which may therefore rely on the count
        // being up to date.
        skeleton.onComplete.Subscribe(skeleton, [this] { ++completions; });
    }

    Vec2 HeartScale() const { return node.Part("bone:heart").Scale(); }

    // Draws once and then asks whether the engine has anything due; no value means that it may
    // sleep.
    bool NeedsFrames() {
        // Only what a drawing has reached keeps the loop awake.
        screen.CountDrawCalls();
        return Engine::NextDue().has_value();
    }

    // The members depend on their order: the graphic is taken from the node, which must be built
    // first.
    Node& node = Build(fmt::format("<skeleton data='{}' animation='idle' loop='true'/>", kHeart));
    SkeletonGraphic& skeleton = node.Get<SkeletonGraphic>();
    const double length = SkeletonData::Load(kHeart)->FindAnimation("idle")->length;
    int completions = 0;
};

TEST_F(SkeletonGraphicTest, ALoopReportsEveryRoundAtAnyTimeScale) {
    skeleton.SetTimeScale(0);
    Wait(2 * length);
    EXPECT_EQ(HeartScale(), Vec2(1));
    EXPECT_FALSE(NeedsFrames());

    skeleton.SetTimeScale(1);
    Wait(length - 0.1);
    EXPECT_EQ(completions, 0);
    EXPECT_NE(HeartScale(), Vec2(1));
    EXPECT_TRUE(NeedsFrames());
    Wait(0.2);
    EXPECT_EQ(completions, 1);

    // A frame is a sixtieth of a second, so at this scale it covers 180 / 60 = 3 lengths. Each
    // finished round must be reported, not just the last.
    skeleton.SetTimeScale(static_cast<float>(180 * length));
    Wait(1.0 / 60);
    EXPECT_EQ(completions, 4) << "three rounds in one frame";
}

TEST_F(SkeletonGraphicTest, ASinglePlayKeepsItsLastFrameAndSleeps) {
    skeleton.SetData("Spine/BlindPaper/skeleton_SkeletonData");
    // New data replaces the bones and stops the animation; nothing moves until the next Play.
    EXPECT_FALSE(skeleton.IsPlaying());
    EXPECT_EQ(node.FindPart("bone:heart"), nullptr);
    EXPECT_EQ(node.Part("bone:paper").Scale(), Vec2(1));

    skeleton.Play("idle", false);
    Wait(10);
    EXPECT_EQ(completions, 1);
    // The last frame shrinks the paper to nothing, and it stays so instead of going back to the
    // setup pose.
    EXPECT_EQ(node.Part("bone:paper").Scale(), Vec2(0));
    EXPECT_FALSE(NeedsFrames());
}

TEST_F(SkeletonGraphicTest, OutOfSightItWakesTheLoopOnlyForTheEndOfARound) {
    const double start = Clock::FrameTime();
    node.Parent()->SetAlpha(0);
    Wait(1.5 * length);
    ASSERT_TRUE(NeedsFrames());
    // One and a half rounds have passed, so the next thing due is the end of the second, not
    // another frame of motion.
    EXPECT_NEAR(*Engine::NextDue(), start + 2 * length, 0.05);
}

TEST_F(SkeletonGraphicTest, APlayAfterTheLoopHasSleptStartsFromTheFirstFrame) {
    screen.Frame();
    const double wakeTime = Clock::FrameTime() + length / 2;
    while (Clock::FrameTime() < wakeTime) Engine::BeginFrame();
    // Half a round has passed since the last finished frame. If it were charged to the new play,
    // that play would end within the wait below, and the count would be 1.
    skeleton.Play("idle", false);
    Engine::FinishFrame();
    Wait(length - 0.1);
    EXPECT_EQ(completions, 0);
}

TEST_F(SkeletonGraphicTest, ASubscriberMayPlayAgainOrDestroyTheNode) {
    const Handle<Node> handle = node;
    skeleton.onComplete.Subscribe(skeleton, [this] {
        // The first end starts a single play, the second a loop, and the third destroys the node,
        // all from within the callback that the graphic is raising.
        if (completions < 3) skeleton.Play("idle", completions == 2);
        if (completions == 3) node.Destroy();
    });
    Wait(2.9 * length);
    EXPECT_EQ(completions, 2);
    Wait(2 * length);
    // The loop would have ended a fourth round by now had the node lived on.
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(handle);
}

TEST_F(SkeletonGraphicTest, UnknownNamesAreReported) {
    ExpectError("no animation \"dance\"");
    EXPECT_FALSE(skeleton.Play("dance", false));
    // An unknown animation leaves the current one running, whereas unknown data, below, removes
    // the bones and ends the rounds.
    EXPECT_TRUE(skeleton.IsPlaying());

    ExpectError("no skeleton \"Spine/none\"");
    EXPECT_FALSE(skeleton.SetData("Spine/none"));
    Wait(2 * length);
    EXPECT_EQ(node.ChildCount(), 0);
    EXPECT_EQ(completions, 0);
}

}  // namespace
}  // namespace tuppo
