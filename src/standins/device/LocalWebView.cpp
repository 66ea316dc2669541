/*
 * Keeps the page and posts a finished notice for each load, tied to a scope renewed each time.
 */
#include "standins/device/LocalWebView.h"

#include "engine/base/MainThread.h"

namespace tuppo::standins {

void LocalWebView::LoadHtml(const std::string& page) {
    html = page;
    Reload();
}

void LocalWebView::Reload() {
    ++loadCount;
    loading.Renew();
    MainThread::Post(loading, [this] { onPageFinished.Raise(200, "about:blank"); });
}

}  // namespace tuppo::standins
