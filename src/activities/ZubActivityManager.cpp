/*
 * Connects the entrance button, push messages and rewards to the promotion's view. A tap and a
 * push both end in ShowActivity, which checks availability, lays the view over the canvas and
 * starts it. Nothing can be shown until a container has been bound. The view and the container are
 * held by handles and tested before use, because either may be destroyed in between.
 */
#include "activities/ZubActivityManager.h"

#include "activities/ActivityWire.h"
#include "activities/ImageLoader.h"
#include "activities/RemainingCount.h"
#include "activities/TimeLeft.h"
#include "activities/views/ActivityListTemplate.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/OutlineEx.h"
#include "engine/ui/Text.h"
#include "services/analytics/FirebaseLog.h"
#include "services/util/ZubCoroutine.h"

namespace tuppo {
namespace {

constexpr float kCountdownHeight = 20;
constexpr float kCountdownFontSize = 38;
constexpr int kCountdownOutline = 2;

// A new icon starts transparent, so no blank area shows before the loader sets the picture and
// makes it opaque. An image that is already there keeps its look.
Image& IconOf(Node& entrance) {
    if (auto* icon = entrance.TryGet<Image>()) return *icon;
    auto& icon = entrance.Add<Image>();
    icon.SetColor(Color::White().WithAlpha(0));
    return icon;
}

Text& CountdownOf(Node& entrance) {
    // The strip is found by its name, so binding the same entrance again reuses it and adds no
    // second countdown.
    Node* strip = entrance.Find("countdownText");
    if (!strip) {
        strip = &entrance.AddChild("countdownText");
        strip->SetAnchors({0, 0}, {1, 0});
        strip->SetPivot({0, 0});
        strip->SetSizeDelta({0, kCountdownHeight});
    }
    auto& text = strip->GetOrAdd<Text>();
    text.SetFormat({.fontSize = kCountdownFontSize, .wraps = false, .overflows = true});
    text.SetColor(Color::White());
    auto& outline = strip->GetOrAdd<OutlineEx>();
    outline.OutlineColor = Color::Black();
    outline.OutlineWidth = kCountdownOutline;
    outline._Refresh();
    return text;
}

}  // namespace

ActivityView* ZubActivityManager::View() const {
    return activityTempletePrefab ? activityTempletePrefab->TryGet<ActivityView>() : nullptr;
}

bool ZubActivityManager::HasActivityAvailable() const {
    // The view is tested first because IsUsedUp is called on it. `data` is read unchecked below,
    // so a view must not exist without its data.
    if (!View() || !activetyContainer || View()->IsUsedUp() || !showEnable) return false;
    const std::int64_t now = Clock::NowMillis();
    // Both ends count: a promotion from 1000 to 2000 is available at 1000 and at 2000.
    return data->start <= now && now <= data->end;
}

bool ZubActivityManager::ShowActivity(DisplaySource showFrom) {
    if (!HasActivityAvailable()) return false;
    CoverCanvas(*activityTempletePrefab);
    FirebaseLog::LogActiveShowStart(ActivityID, showEnable, ActivityShowStatus, Name(showFrom));
    activityTempletePrefab->SetActive(true);
    View()->ShowImage(showFrom);
    return true;
}

void ZubActivityManager::CoverCanvas(Node& view) const {
    view.SetParent(*activetyContainer);
    view.SetAnchor(Vec2(0.5F));
    view.SetPivot(Vec2(0.5F));
    view.SetPosition({});
    view.SetScale(1);
    // Without a node of that name, the view stays centred in the container at its own size.
    if (const Node* canvas = Scenes::Find(canvasName)) {
        view.SetSize(canvas->Size());
        view.SetWorldPosition(canvas->WorldPosition());
    }
}

void ZubActivityManager::HideActivity() {
    if (View()) View()->HideImage();
}

void ZubActivityManager::DestroyActive(const std::string&) {
    if (View()) View()->DestoryImage();
}

void ZubActivityManager::BindActiveShowPanel(std::string canvas, Node& container) {
    canvasName = std::move(canvas);
    BindActiveShowPanel(container);
}

void ZubActivityManager::BindActiveShowPanel(Node& container) {
    activetyContainer = container;
}

void ZubActivityManager::BindActivityEntrance(Component& host, Node& entrance) {
    auto& button = entrance.GetOrAdd<Button>();
    Image& icon = IconOf(entrance);
    Text& countdown = CountdownOf(entrance);
    // The promotion's data must be there by now, or `value()` throws std::bad_optional_access.
    if (const ImageUrl& url = data.value().entranceIcon; url && !url->empty()) {
        ImageLoader::GetInstance().LoadImage(&icon, url);
        ImageLoader::GetInstance().LoadImageTruly({}, {});
    }
    ZubCoroutine(countTime(countdown), true, countdown);
    button.OnTap("OnEntranceClick", host, [this, &entrance] { OnEntranceClick(entrance); });
}

// Reads the clock once and then takes off 1000 for each wait of a second. With 2500 left, the
// first wait leaves 1500 and writes "00:00:01", the second leaves 500, which counts as over and
// writes nothing, and the third leaves -500 and ends the loop.
Task ZubActivityManager::countTime(Handle<Text> countdownText) {
    remainderMilliseconds = TimeLeft::MillisUntil(data.value().end);
    countTimeEnable = true;
    while (remainderMilliseconds >= 0) {
        co_await Seconds(1);
        remainderMilliseconds -= TimeLeft::kTickMillis;
        const TimeLeft left(remainderMilliseconds);
        if (left.Days() == 0 && !left.IsOver()) countdownText->SetText(left.ClockText());
    }
}

void ZubActivityManager::OnEntranceClick(Node& entrance) {
    // Availability is tested before the switch is turned off, so a tap that cannot open the view
    // does not block later ones.
    if (!EntryClickEnable || !HasActivityAvailable()) return;
    EntryClickEnable = false;
    FirebaseLog::LogActiveBtnClick(ActivityID);
    if (Listener()) listener->onEntryClick(entrance);
    ShowActivity(DisplaySource::FromButton);
}

void ZubActivityManager::OnFCMMessageReceived(const PushData& message) {
    const ActivityPush push = ActivityPush::Receive(message);
    const std::size_t times = push.showsAll ? 1 : push.ids.size();
    // A message that is not about promotions comes back with no ids and `showsAll` unset, so the
    // loop does not run.
    for (std::size_t i = 0; i < times; ++i) ShowActivity(DisplaySource::FromFCM);
}

void ZubActivityManager::onRewardedAdRewarded(const std::string& placementId) {
    // Two takings left become one, and 0 stays 0.
    RemainingCount(ActivityID, placementId).TakeOne();
    // The cast also gives null when the view is gone, so the reward is still counted and only the
    // reload is left out.
    if (auto* list = dynamic_cast<ActivityListTemplate*>(View())) {
        const auto loadPictures = [] { ImageLoader::GetInstance().LoadImageTruly({}, {}); };
        // The list gets the offers kept in `data` and no temporary copy, because its rows refer
        // into them.
        list->LoadCommodityItem(data->tempConfig->commodityGroup, loadPictures, {});
    }
}

}  // namespace tuppo
