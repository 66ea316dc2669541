#pragma once

#include "platform/WebView.h"

namespace tuppo::standins {

/// A web view that draws nothing and runs no script: it only keeps what it was told.
class LocalWebView : public WebView {
public:
    explicit LocalWebView(const WebViewOptions& options) : options(options) {}

    void LoadHtml(const std::string& page) override;
    void Reload() override;
    void Show(float /*fadeSeconds*/) override { isShown = true; }
    void Hide(float /*fadeSeconds*/) override { isShown = false; }

    const WebViewOptions options;
    std::string html;
    int loadCount = 0;
    bool isShown = false;

private:
    Scope loading;
};

/// Makes such web views.
class LocalWebViews : public WebViews {
public:
    std::unique_ptr<WebView> Create(const WebViewOptions& options) override {
        return std::make_unique<LocalWebView>(options);
    }
};

}  // namespace tuppo::standins
