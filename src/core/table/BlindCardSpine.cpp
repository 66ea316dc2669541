/*
 * Plays one blind-box effect on a skeleton and tells the caller once how it went. SetData loads
 * the kind's skeleton, starts its animation and subscribes OnPlayEnded, which counts the plays
 * down, sets off the exit for the last one and finally reports. A failure to load or start leads
 * to Fail, which removes the object and reports false. The tables at the top hold what differs
 * from kind to kind.
 */
#include "core/table/BlindCardSpine.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Templates.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Toast.h"
#include "shell/GameHelper.h"
#include "shell/audio/AudioController.h"

namespace tuppo {
namespace {

using enum BlindCardType;

// Load accepts a kind by its entry here, and the other three tables are then read with `at`, which
// throws for a missing key. A new kind needs an entry in all four.
const std::map<BlindCardType, const char*> SpinePathDic = {
    {Wolf, "Spine/BlindWolf/NaoHen_SkeletonData"},      {Poo, "Spine/BlindPoo/UI_fat.skel_SkeletonData"},
    {Paper, "Spine/BlindPaper/skeleton_SkeletonData"},  {Heart, "Spine/BlindHeart/UI_Revival_SkeletonData"},
    {Broom, "Spine/BlindBroom/UI_vortex_SkeletonData"}, {Leaf, "Spine/BlindLeaf/UI_Leaf_SkeletonData"},
};

const std::map<BlindCardType, const char*> ToastDic = {
    {Wolf, "Activity/blindbox_WolfToast"},   {Poo, "Activity/blindbox_PooToast"},
    {Paper, "Activity/blindbox_PaperToast"}, {Heart, "Activity/blindbox_HeartToast"},
    {Broom, "Activity/blindbox_BloomToast"}, {Leaf, "Activity/blindbox_LeafToast"},
};

const std::map<BlindCardType, AudioType> AudioDic = {
    {Wolf, AudioType::BLINDBOX_WOLF},   {Poo, AudioType::BLINDBOX_POO},
    {Paper, AudioType::BLINDBOX_PAPER}, {Heart, AudioType::BLINDBOX_HEART},
    {Broom, AudioType::BLINDBOX_BROOM}, {Leaf, AudioType::BLINDBOX_LEAF},
};

/// How a kind's animation is played. One that plays more than once loops, and makes its exit during the
/// last round.
struct Playback {
    const char* animation;
    int plays = 1;
    bool scalesIn = false;
    // Counted from the start of the last play: the broom waits 0.3 seconds and then shrinks for 1.
    float exitDelay = 0;
    float exitSeconds = 0;
};

const std::map<BlindCardType, Playback> kPlayback = {
    {Wolf, {"animation"}},
    {Poo, {"idle"}},
    {Paper, {"idle"}},
    {Heart, {.animation = "idle", .plays = 2, .scalesIn = true, .exitDelay = 1, .exitSeconds = 0.3F}},
    {Broom, {.animation = "animation", .plays = 3, .scalesIn = true, .exitDelay = 0.3F, .exitSeconds = 1}},
    {Leaf, {.animation = "idle", .plays = 3, .exitDelay = 0.8F, .exitSeconds = 0.5F}},
};

constexpr float kScaleInSeconds = 0.3F;
constexpr float kWolfStareSeconds = 1;
constexpr float kToastSeconds = 2;
constexpr Color kToastColor = Color::Black().WithAlpha(0.9F);

}  // namespace

REGISTER_COMPONENT(BlindCardSpine)

BlindCardSpine& BlindCardSpine::CreateUnder(Node& parent) {
    return Templates::Instantiate("Prefabs/GamePanel/BlindCardSpine", parent).Get<BlindCardSpine>();
}

void BlindCardSpine::OnCreate() {
    skeleton = &Part<SkeletonGraphic>("skeleton");
}

void BlindCardSpine::SetData(BlindCardType blindType, const std::function<void()>& onBegin,
                             std::function<void(bool)> onComplete) {
    kind = blindType;
    report = std::move(onComplete);
    // Load goes first, since PlayOnce looks the kind up with `at`. On failure there is no toast,
    // no sound and no `onBegin`.
    if (!Load() || !PlayOnce()) return Fail();
    skeleton->onComplete.Subscribe(*this, [this] { OnPlayEnded(); });
    // For the broom's 3 plays this is 2. The first end lowers it to 1, the second finds 1, sets
    // the exit timer and starts the last play, and the third finds 0 and finishes.
    playsLeft = kPlayback.at(kind).plays - 1;
    if (kPlayback.at(kind).scalesIn) {
        GetNode().SetScale(0);
        Tween::Scale(GetNode(), 1, kScaleInSeconds);
    }
    if (kind == Poo) {
        // The animation has already started, so this freezes it at its beginning until the timer
        // lets it run.
        skeleton->SetTimeScale(0);
        Timer::After(*this, kPooEntrySeconds, [this] { skeleton->SetTimeScale(1); });
    }

    if (onBegin) onBegin();
    Toast::Show(GameHelper::GetTranslation(ToastDic.at(kind)), kToastSeconds, kToastColor,
                ToastPosition::BottomCenter);
    AudioController::Instance().PlayEffectsAudio(AudioDic.at(kind));
}

void BlindCardSpine::SetStaticData(BlindCardType blindType, std::function<void(bool)> onComplete) {
    kind = blindType;
    report = std::move(onComplete);
    if (!Load()) Fail();
}

bool BlindCardSpine::Load() {
    return SpinePathDic.contains(kind) && skeleton->SetData(SpinePathDic.at(kind));
}

bool BlindCardSpine::PlayOnce() {
    const Playback& playback = kPlayback.at(kind);
    return skeleton->Play(playback.animation, playback.plays > 1);
}

void BlindCardSpine::OnPlayEnded() {
    // With 1 left, the play started below is the last one, so the exit delay runs alongside it.
    if (playsLeft == 1) Timer::After(*this, kPlayback.at(kind).exitDelay, [this] { BeginExit(); });
    if (playsLeft > 0) {
        --playsLeft;
        PlayOnce();
        return;
    }
    Log::Debug("complete:{}", playsLeft);
    // The wolf returns before HideAni and keeps the caller waiting another second.
    if (kind == Wolf) {
        Timer::After(*this, kWolfStareSeconds, [this] { Report(true); });
        return;
    }
    if (kind != Poo) HideAni();
    Report(true);
}

void BlindCardSpine::BeginExit() {
    const float seconds = kPlayback.at(kind).exitSeconds;
    if (kind == Leaf)
        Tween::Fade(GetNode(), 0, seconds);
    else
        Tween::Scale(GetNode(), 0, seconds);
}

void BlindCardSpine::Fail() {
    HideAni();
    Report(false);
}

void BlindCardSpine::Report(bool played) {
    // `report` is emptied before the call, so a second Report does nothing and a callback stored
    // during the call is kept.
    if (const auto onComplete = std::exchange(report, nullptr)) onComplete(played);
}

void BlindCardSpine::SetSplashData() {
    PlayExtra("Spine/BlindPoo1/Baba1_SkeletonData", "Baba_1", false);
}

void BlindCardSpine::SetSplashCardData() {
    PlayExtra("Spine/BlindPoo2/Baba2_SkeletonData", "Baba_2", false);
}

void BlindCardSpine::SetFlyData() {
    PlayExtra("Spine/BlindPoo3/CangYing_SkeletonData", "Fly", true);
}

void BlindCardSpine::SetSpeedlineData() {
    PlayExtra("Spine/BlindPoo4/Speed line_SkeletonData", "Speed line", true);
}

void BlindCardSpine::PlayExtra(const char* path, const char* animation, bool loop) {
    // A skeleton that fails to load is passed over in silence, since these extras have no
    // callback.
    if (skeleton->SetData(path)) skeleton->Play(animation, loop);
}

void BlindCardSpine::HideAni() {
    GetNode().Destroy();
}

}  // namespace tuppo
