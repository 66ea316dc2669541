#pragma once

#include <memory>
#include <string>

#include "activities/web/OnUlqActiveViewListener.h"
#include "activities/web/TempActive.h"
#include "engine/scene/Node.h"
#include "platform/WebView.h"

namespace tuppo {

/// The dialog that shows one promotion as a web page, and the owner of its entrance button.
class UlqActiveView : public Component {
public:
    /// Loads the page, and shows the button once its icon has arrived.
    void Init(const TempActive& promotion, Node& button);
    /// Shows the dialog in the next frame or, while showing is off, when it is next switched on.
    void ShowActive(const std::string& from);
    void SetShowEnable(bool enable);
    void BindActiveShowPanel(Node& container);
    void OnActiveBtnCLick();
    /// Destroys the view and its button.
    void DestroySelf();

    WebView& Page() const { return *webView; }

    std::shared_ptr<OnUlqActiveViewListener> listener;
    Handle<Node> activeBtn;
    /// The dialog is to show itself as soon as it may.
    bool autoShow = false;

private:
    void OnCreate() override;
    void BindButton(Node& button);
    void OpenPage();
    void OnMessageReceived(const WebViewMessage& message);
    Task ShowDialog();
    Task CloseDialog();
    std::string IdText() const { return std::to_string(active.id); }

    TempActive active;
    std::unique_ptr<WebView> webView;
    Node* dialog = nullptr;
    bool showEnable = true;
    std::string showFrom = "default";
};

}  // namespace tuppo
