/*
 * Runs one promotion's dialog: its entrance button, the web view with its page, and the events
 * between them. Init has to come before a showing or closing, since it creates the web view that
 * both use. A tap or an outside request goes through ShowActive, which opens the dialog in the
 * next frame or, while showing is off, leaves autoShow set for later. The page sends back messages
 * that hide the dialog or destroy the view, and the listener and the analytics log are told of
 * taps, showings and closings.
 */
#include "activities/web/UlqActiveView.h"

#include "engine/base/Resources.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/analytics/FirebaseLog.h"
#include "services/util/web/TestManager.h"

namespace tuppo {
namespace {

constexpr float kFadeSeconds = 0.4F;
constexpr double kAutoShowDelay = 1;
constexpr const char* kPage = "UlqActivePrefab/Page";

// A promotion's page has no business with the player's files.
constexpr WebViewOptions kBarePage{.toolbar = false,
                                   .zoom = false,
                                   .backButton = false,
                                   .authenticationPopups = false,
                                   .scrollBars = false,
                                   .fileAccess = false,
                                   .wideViewPort = true,
                                   .callouts = false,
                                   .dragInteraction = false,
                                   .bounce = false,
                                   .multipleWindows = false,
                                   .transparentBackground = true};

}  // namespace

REGISTER_COMPONENT(UlqActiveView)

void UlqActiveView::OnCreate() {
    dialog = &Part("dialog");
}

void UlqActiveView::Init(const TempActive& promotion, Node& button) {
    active = promotion;
    BindButton(button);
    OpenPage();
}

void UlqActiveView::BindButton(Node& button) {
    activeBtn = button;
    button.Get<Button>().OnTap("OnActiveBtnCLick", *this, [this] { OnActiveBtnCLick(); });
    const auto showIcon = [&button](const Sprite& icon) {
        // Without an icon the button is left as it was, so a failed download does not bring up a
        // button with no picture.
        if (!icon) return;
        button.Get<Image>().SetSprite(icon);
        button.SetActive(true);
    };
    Tasks::Start(button, TestManager::Instance().GetTextureAsyn(active.entranceIcon, showIcon));
}

void UlqActiveView::OpenPage() {
    webView = WebViews::Get().Create(kBarePage);
    // The handlers are in place before LoadHtml, so that no message or load result of the page is
    // missed.
    webView->onMessageReceived.Subscribe(
        *this, [this](const WebViewMessage& message) { OnMessageReceived(message); });
    webView->onPageErrorReceived.Subscribe(*this, [](int code, const std::string& text) {
        Log::Debug("OnPageErrorReceived code:{0},msg:{1}", code, text);
    });
    webView->onPageFinished.Subscribe(*this, [](int code, const std::string& text) {
        Log::Debug("OnPageFinished code:{0},msg:{1}", code, text);
    });
    webView->LoadHtml(Resources::Read(kPage).value());
}

void UlqActiveView::ShowActive(const std::string& from) {
    showFrom = from;
    FirebaseLog::LogActiveShowStart(IdText(), showEnable, dialog->IsActive(), from);
    Tasks::Start(*this, ShowDialog());
}

Task UlqActiveView::ShowDialog() {
    // Two requests in one frame both wait here. With showing on, the first opens the dialog,
    // logged under the later request's showFrom, and the second finds it active and stops.
    co_await NextFrame();
    if (dialog->IsActive()) co_return;
    if (showEnable) {
        if (listener) listener->OnActiveShown(active.id);
        // Logged before autoShow is overwritten below, so that the entry tells whether this
        // showing had been pending.
        FirebaseLog::LogActiveShow(IdText(), autoShow, showFrom);
        dialog->SetActive(true);
        webView->Show(kFadeSeconds);
    }
    // With showing off this becomes true, and SetShowEnable(true) then repeats ShowActive with the
    // stored origin. After a real showing it becomes false, so that switching on again does not
    // reopen the dialog.
    autoShow = !showEnable;
}

Task UlqActiveView::CloseDialog() {
    co_await NextFrame();
    webView->Hide(kFadeSeconds);
    dialog->SetActive(false);
}

void UlqActiveView::SetShowEnable(bool enable) {
    showEnable = enable;
    if (enable && autoShow) ShowActive(showFrom);
}

void UlqActiveView::BindActiveShowPanel(Node& container) {
    if (dialog->IsActive()) webView->Hide(0);
    dialog->SetActive(false);
    GetNode().SetParent(container);
    if (autoShow) Timer::After(*this, kAutoShowDelay, [this] { ShowActive(showFrom); });
}

void UlqActiveView::OnActiveBtnCLick() {
    if (listener) listener->OnActiveBtnClick(active.id);
    FirebaseLog::LogActiveBtnClick(IdText());
    ShowActive("click");
}

void UlqActiveView::OnMessageReceived(const WebViewMessage& message) {
    Log::Debug("onMessageReceived msg:{},args:{}", message.path, message.raw);
    // This ends the view and its button for good, so nothing below may run after it, whereas
    // "close" only hides the dialog for a later showing.
    if (message.path == "overtime") return DestroySelf();
    if (message.path != "close") return;
    // Hiding waits for the next frame, so the log entry, the reload and the listener's call below
    // come before it.
    Tasks::Start(*this, CloseDialog());
    FirebaseLog::LogActiveClose(IdText(), "normal");
    const auto status = message.args.find("status");
    if (status != message.args.end() && status->second == "exception") webView->Reload();
    if (listener) listener->OnActiveClose(active.id);
}

void UlqActiveView::DestroySelf() {
    if (GetNode().IsActive()) {
        FirebaseLog::LogActiveClose(IdText(), "destroy");
        if (listener) listener->OnActiveClose(active.id);
    }
    if (activeBtn) activeBtn->Destroy();
    GetNode().Destroy();
}

}  // namespace tuppo
