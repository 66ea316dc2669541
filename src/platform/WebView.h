#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/Subject.h"
#include "platform/Service.h"

namespace tuppo {

/// What a web view offers, and allows its page. The defaults are a browser's.
struct WebViewOptions {
    bool toolbar = true;
    bool zoom = true;
    bool backButton = true;
    bool authenticationPopups = true;
    bool scrollBars = true;
    /// To the device's files, from any page.
    bool fileAccess = true;
    bool wideViewPort = false;
    bool callouts = true;
    bool dragInteraction = true;
    bool bounce = true;
    bool multipleWindows = true;
    bool transparentBackground = false;
};

/// What a page tells the game.
struct WebViewMessage {
    std::string path;
    std::map<std::string, std::string> args;
    std::string raw;
};

/// A web page laid over the game. It starts hidden and ends with this object. Main thread, events too.
class WebView {
public:
    virtual ~WebView() = default;

    virtual void LoadHtml(const std::string& html) = 0;
    virtual void Reload() = 0;
    virtual void Show(float fadeSeconds) = 0;
    virtual void Hide(float fadeSeconds) = 0;

    Subject<WebViewMessage> onMessageReceived;
    /// With a status code and a text.
    Subject<int, std::string> onPageErrorReceived;
    Subject<int, std::string> onPageFinished;
};

/// Makes web views.
class WebViews : public Service<WebViews> {
public:
    virtual std::unique_ptr<WebView> Create(const WebViewOptions& options) = 0;
};

}  // namespace tuppo
