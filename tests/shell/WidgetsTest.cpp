/*
 * Exercises the shared widgets and the helpers behind them: tap locks, click sounds, music,
 * toasts, hidden groups, the guide finger, text outlines and object pools. Nodes are built from
 * markup, virtual time is moved on with Wait, and the checks look at what can be seen or pressed.
 * Played clips reach the tests through a subscription made in the fixture's constructor, so clicks
 * and music land in one list in the order they were played.
 */
#include "engine/text/Localization.h"
#include "engine/ui/OutlineEx.h"
#include "shell/GameHelper.h"
#include "shell/audio/AudioController.h"
#include "shell/player/SettingController.h"
#include "shell/widgets/DebounceButton.h"
#include "shell/widgets/PrefabObject.h"
#include "support/engine/EngineTest.h"

namespace tuppo {
namespace {

using ::testing::ElementsAre;

class WidgetsTest : public EngineTest {
protected:
    WidgetsTest() {
        Audio::onPlay.Subscribe(listening, [this](const std::string& clip) { played.push_back(clip); });
    }

    std::vector<std::string> played;
    // Declared after played and so destroyed before it, which matters because the handler tied to
    // this scope writes into that list.
    Scope listening;
};

TEST_F(WidgetsTest, AButtonLocksForHalfASecondAndKeepsAStateSetMeanwhile) {
    auto& button = Build("<button/>").Get<DebounceButton>();
    int taps = 0;
    button.OnTap("Count", button, [&] { ++taps; });
    // The taps come at 0, 0.27 and 0.54 seconds. The second falls within the half-second lock of
    // the first and is dropped, and the third comes after it, so two count.
    for (int i = 0; i < 3; ++i) {
        Tap(button.GetNode());
        Wait(0.27);
    }
    EXPECT_EQ(taps, 2);

    // The third tap's lock is still running here, 0.27 seconds after it. When that lock ends
    // during the wait, it must not switch the button back on.
    button.SetInteractable(false);
    Wait(1);
    EXPECT_FALSE(button.Interactable());
}

TEST_F(WidgetsTest, AButtonHiddenDuringItsLockStaysLockedUntilItsEnd) {
    auto& button = Build("<button/>").Get<DebounceButton>();
    Node& node = button.GetNode();
    int taps = 0;
    button.OnTap("Count", button, [&] { ++taps; });
    // Taps at once on showing the button again, so that the result tells whether the lock outlived
    // the time in hiding.
    const auto hideFor = [&](double seconds) {
        node.SetActive(false);
        Wait(seconds);
        node.SetActive(true);
        Tap(node);
    };
    Tap(node);
    hideFor(0.1);
    EXPECT_EQ(taps, 1);
    // This makes 0.5 seconds since the first tap, 0.1 of them hidden. The tap that follows counts,
    // so hiding neither ends the lock early nor starts it afresh.
    Wait(0.4);
    Tap(node);
    EXPECT_EQ(taps, 2);
    // Here the whole lock runs out while the button is hidden, so the tap on its return counts at
    // once.
    hideFor(0.6);
    EXPECT_EQ(taps, 3);
}

TEST_F(WidgetsTest, AButtonClicksOnlyWhileTheSoundSwitchIsOn) {
    Node& button = Build(R"(<button style="repeating"/>)");
    // The switch is flipped after each tap, so the taps meet it on, off and on again, which leaves
    // two clicks.
    for (int i = 0; i < 3; ++i) {
        Tap(button);
        SettingController::Instance().SwitchSetting("voice");
    }
    EXPECT_THAT(played, ElementsAre("Audio/click", "Audio/click"));
}

TEST_F(WidgetsTest, ATuneRestartsOnlyAfterAStopOrAnother) {
    AudioController& audio = AudioController::Instance();
    audio.PlayBgmAudio(BgmType::HOME);
    // Asking for the tune that is already playing adds no entry. The stop makes the same tune
    // start again, which gives the second home entry.
    audio.PlayBgmAudio(BgmType::HOME);
    audio.StopBgmAudio();
    EXPECT_EQ(Audio::CurrentMusic(), "");
    audio.PlayBgmAudio(BgmType::HOME);
    audio.PlayBgmAudio(BgmType::GAME);
    EXPECT_THAT(played, ElementsAre("Audio/home-bgm", "Audio/home-bgm", "Audio/game-bgm"));
}

TEST_F(WidgetsTest, ABlockerHidesOnATapOutsideItOnly) {
    Node& bubble = Build(R"(<node script="Blocker"><node blocks="true"/></node>)");
    Tap(bubble);
    EXPECT_TRUE(bubble.IsActive());
    // A point near the corner of the screen, outside the bubble and its blocking child.
    screen.Tap({5, 5});
    EXPECT_FALSE(bubble.IsActive());
}

TEST_F(WidgetsTest, AToastShowsForTwoSecondsReplacesTheLastAndLetsTapsThrough) {
    Node& button = Build("<button/>");
    GameHelper::ShowToast("First");
    Wait(1.5);
    EXPECT_TRUE(Shows("First"));
    EXPECT_TRUE(Screen::CanPress(button));
    // Comes 1.5 seconds into the first toast. The new one is still there 1.9 seconds later and
    // gone after 2.3, so its time runs from its own start and not from that of the toast it
    // replaces.
    GameHelper::NetworkError();
    Wait(1.9);
    EXPECT_FALSE(Shows("First"));
    EXPECT_TRUE(ShowsTerm("network_error"));
    Wait(0.4);
    EXPECT_FALSE(ShowsTerm("network_error"));
}

TEST_F(WidgetsTest, AHiddenGroupStaysActiveAndLetsTapsThroughUntilItIsShown) {
    // Built before the group, so it lies beneath it and can be pressed only when the group lets
    // taps through.
    const Node& behind = Build("<button/>");
    Node& group = Build(R"(<node><button name="inFront"/></node>)");
    for (const bool shown : {false, true}) {
        shown ? GameHelper::ShowGameObject(group) : GameHelper::HideGameObject(group);
        EXPECT_TRUE(group.IsActive());
        EXPECT_EQ(GameHelper::IsObjectShow(group), shown);
        EXPECT_EQ(Screen::CanPress(group.At("inFront")), shown);
        EXPECT_EQ(Screen::CanPress(behind), !shown);
    }
}

TEST_F(WidgetsTest, TheGuideFingerMovesOnlyWhileFullyShown) {
    Node& hint =
        Build(R"(<node script="FingerViewCtrl"><node name="mRippleView"/><node name="mFingerView"/></node>)");
    const Node& finger = hint.Part("mFingerView");
    screen.Frame();
    Wait(0.5);
    EXPECT_EQ(finger.LocalPosition(), Vec2(-61, -40));
    // The same quarter of a second is tried at half and at full alpha. Only the second moves the
    // finger, so the unchanged position before it is not just a rest in the motion.
    hint.SetAlpha(0.5F);
    Wait(0.25);
    EXPECT_EQ(finger.LocalPosition(), Vec2(-61, -40));
    hint.SetAlpha(1);
    Wait(0.25);
    EXPECT_GT(finger.LocalPosition().x, -61);
}

TEST_F(WidgetsTest, ThaiGetsItsOwnOutlineWidth) {
    for (const auto& [language, width] : {std::pair{"ko", 2}, {"th", 5}}) {
        // Set before the text is built, because the width is read straight after building.
        Localization::SetDeviceCulture(language);
        EXPECT_EQ(Build(R"(<text outlineWidth="2" script="RedefineOutLine" thaiOutLineSize="5"/>)")
                      .Get<OutlineEx>()
                      .OutlineWidth,
                  width);
    }
}

TEST_F(WidgetsTest, PoolsHandBackTheSameInstances) {
    PrefabObject& pools = PrefabObject::Instance();
    // A handle rather than a plain pointer, since the last check asks whether the node still
    // exists once the pools are cleared.
    const Handle<Node> first = pools.GetGameObject("Kit/Badge", 0);
    EXPECT_NE(&pools.GetGameObject("Kit/Badge", 1), first.Get());
    EXPECT_EQ(&pools.GetGameObject("Kit/Badge", 0), first.Get());
    // Index 3 is asked for before 0, 1 and 2. It must keep its own instance and not be handed out
    // later as index 0.
    const Handle<Node> skipped = pools.GetGameObject("Kit/Empty", 3);
    EXPECT_EQ(&pools.GetGameObject("Kit/Empty", 3), skipped.Get());
    EXPECT_NE(&pools.GetGameObject("Kit/Empty", 0), skipped.Get());

    Node* heart = pools.GetDynamicObject("Heart");
    pools.RecoveryDynamicObject("Heart", *heart);
    EXPECT_EQ(pools.GetDynamicObject("Heart"), heart);
    EXPECT_EQ(pools.GetDynamicObject("Other"), nullptr);
    pools.Clear();
    EXPECT_FALSE(first);
}

}  // namespace
}  // namespace tuppo
