/*
 * Plays the rewarded sample as a timed task that starts when the component is enabled. Looping
 * scenery and a progress bar run beside a countdown that drops one card a second, then the end
 * picture replaces the playing one and onWatched is raised. Closing is left to the player.
 */
#include "standins/adsdk/SampleVideo.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace tuppo::standins {

namespace {

constexpr float kTurnSeconds = 16;
constexpr float kHopSeconds = 0.25F;
constexpr Vec2 kHop{0, 36};
constexpr float kDropSeconds = 0.7F;
constexpr float kPopSeconds = 0.3F;

}  // namespace

REGISTER_COMPONENT(SampleVideo, CollectSampleReward)

void SampleVideo::OnEnable() {
    StartTask(Play());
}

Task SampleVideo::Play() {
    StartScenery();
    for (int second = 0; second < kSeconds; ++second) {
        // Shows 3, 2 and 1 for seconds 0, 1 and 2, and never 0.
        Part<Text>("countdown").SetParameter("seconds", std::to_string(kSeconds - second));
        DropCard(second);
        co_await Seconds(1);
    }
    ShowEnd();
    onWatched.Raise();
}

void SampleVideo::StartScenery() {
    // Linear easing keeps the speed even where one turn meets the next.
    Tween::Rotate(Part("rays"), 360, kTurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    Node& mascot = Part("mascot");
    Tween::Move(mascot, mascot.Position() + kHop, kHopSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
    Slider& progress = Part<Slider>("progress");
    // Lasts as long as the countdown, so the bar fills as the film ends.
    Tween::Value(progress.GetNode(), 0, 1, kSeconds, [&progress](float value) {
        progress.SetValue(value);
    }).SetEase(Ease::Linear);
}

void SampleVideo::DropCard(int index) {
    // The template needs a card and a place for each second. A drop takes 0.7 seconds, so a card
    // lands before the next one starts, and the third before the cards shrink.
    Node& card = Part("cards").Child(index);
    Tween::Move(card, Part("places").Child(index).Position(), kDropSeconds).SetEase(Ease::OutBounce);
    Tween::Rotate(card, 0, kDropSeconds);
}

void SampleVideo::ShowEnd() {
    for (Node* card : Part("cards").Children()) Tween::Scale(*card, 0, kPopSeconds).SetEase(Ease::InBack);
    Tween::Scale(Part("prize"), 1, 2 * kPopSeconds).SetEase(Ease::OutBack);
    Part<Image>("mascot").SetSprite("Textures/Mascot/cheer");
    Part("playing").SetActive(false);
    Part("ended").SetActive(true);
}

}  // namespace tuppo::standins
