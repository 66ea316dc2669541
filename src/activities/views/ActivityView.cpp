/*
 * Runs the part that the promotion views share: frame pictures, title, countdown, and showing and
 * hiding. BindFrame starts the CountDown coroutine, which lowers the remaining time once a second
 * and wakes Update; Update redraws the text, goes back to sleep and destroys the view when the
 * time is over. ShowImage, HideImage and DestoryImage keep the manager's ActivityShowStatus and
 * EntryClickEnable in step with what is on screen.
 */
#include "activities/views/ActivityView.h"

#include <fmt/format.h>

#include "activities/ImageLoader.h"
#include "activities/LanguageMar.h"
#include "activities/TimeLeft.h"
#include "activities/ZubActivityManager.h"
#include "engine/template/Attributes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/analytics/FirebaseLog.h"
#include "services/util/ZubCoroutine.h"

namespace tuppo {
namespace {

ActivityListener* Listener() {
    return ZubActivityManager::Instance().Listener();
}

}  // namespace

void ActivityView::Configure(const Attributes& attributes) {
    duration = attributes.GetFloat("duration");
    const std::optional<Ease> curve = ParseEase(attributes.GetString("scaleCurve", "Linear"));
    if (!curve) attributes.Fail("scaleCurve names no curve");
    scaleCurve = *curve;
}

void ActivityView::OnCreate() {
    closeImg = &Part<Image>("closeImg");
    topImg = &Part<Image>("topImg");
    titleText = &Part<Text>("titleText");
    bgImg = &Part<Image>("bgImg");
    countdownText = &Part<Text>("countdownText");
}

void ActivityView::BindFrame(const Data& data, std::string_view macroPrefix) {
    // The derived views dereference tempConfig after this call without a check of their own, so a
    // missing one has to stop the binding here.
    if (!data.tempConfig) throw std::invalid_argument("the promotion has no tempConfig");
    const std::pair<const char*, Image*> slots[] = {
        {"close_btn", closeImg}, {"header_bar", topImg}, {"background_image_url", bgImg}};
    for (const Custom& custom : data.tempConfig->custom) {
        for (const auto& [name, image] : slots) {
            // In a format string a doubled brace stands for one brace, so prefix "ac2" and name
            // "header_bar" give "{{ac2_header_bar}}". A macro that matches no slot is ignored.
            if (custom.macroName == fmt::format("{{{{{}_{}}}}}", macroPrefix, name))
                ImageLoader::GetInstance().LoadImage(image, custom.value);
        }
    }
    ActivityID = std::to_string(data.id);
    remainderMilliseconds = TimeLeft::MillisUntil(data.end);
    countTimeEnable = true;
    ZubCoroutine(CountDown(), true, *this);
    titleText->SetText(data.title);
    closeImg->GetNode().Get<Button>().OnTap("CloseActivity", *this, [this] { Close(); });
}

void ActivityView::Attempt(const std::function<void()>& binding, const OnError& onError) {
    try {
        binding();
    } catch (const std::exception& error) {
        if (onError) onError(error.what());
        Log::Warning("The promotion cannot be bound: {}", error.what());
    }
}

Task ActivityView::CountDown() {
    // The test comes after the tick, so even a promotion that has already ended gets one tick and
    // one Update. If a tick is 1000, a remainder of 2500 runs through 1500 and 500 to -500, and
    // the loop stops.
    do {
        co_await Seconds(1);
        remainderMilliseconds -= TimeLeft::kTickMillis;
        SetUpdating(true);
    } while (remainderMilliseconds >= 0);
}

void ActivityView::OnEnable() {
    // The remaining time may have changed while the view was hidden, so the text is redrawn at
    // once.
    SetUpdating(true);
}

void ActivityView::Update(float) {
    // Nothing changes until the next tick, and the frame loop may sleep until then.
    SetUpdating(false);
    const TimeLeft left(remainderMilliseconds);
    const std::string days =
        left.Days() == 0 ? "" : fmt::format("{}{} ", left.Days(), LanguageMar::Word("day"));
    countdownText->SetText(days + left.ClockText());
    // countTimeEnable stays false until BindFrame, so an unbound view, whose remainder is still
    // the initial -1, is not taken for a finished promotion. This comes last because it destroys
    // the node.
    if (left.IsOver() && countTimeEnable) DestoryImage();
}

void ActivityView::ShowImage(DisplaySource showFrom) {
    // A scaling still running from an earlier call would compete with the new one for the node's
    // scale.
    scaling.Kill();
    GetNode().SetScale(0);
    scaling = Tween::Scale(GetNode(), 1, duration).SetEase(scaleCurve).OnComplete([] {
        // The status turns true when the scaling completes, not when it starts.
        ZubActivityManager::Instance().ActivityShowStatus = true;
    });
    if (Listener()) Listener()->onActivityDisplay();
    FirebaseLog::LogActiveShow(ActivityID, showFrom == DisplaySource::FromProactiveDisplay, Name(showFrom));
}

void ActivityView::Close() {
    FirebaseLog::LogActiveClose(ActivityID, FirebaseLog::CLOSE_TYPR_NORMAL_DESTORY);
    // Hiding comes first, so the listener finds the manager's state already reset when it hears of
    // the closing.
    HideImage();
    if (Listener()) Listener()->onActivityClose();
}

void ActivityView::HideImage() {
    GetNode().SetActive(false);
    ResetShowState();
}

void ActivityView::DestoryImage() {
    ResetShowState();
    if (Listener()) Listener()->onActivityFinish();
    GetNode().Destroy();
}

void ActivityView::ResetShowState() {
    // Without this, a scaling cut short by closing could still complete and set ActivityShowStatus
    // back to true.
    scaling.Kill();
    ZubActivityManager& manager = ZubActivityManager::Instance();
    manager.EntryClickEnable = true;
    manager.ActivityShowStatus = false;
}

}  // namespace tuppo
