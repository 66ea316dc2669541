/*
 * Has TestManager make a task for each request and starts it on the host component, which
 * InitWithHost must have set. Results arrive through the callback.
 */
#include "services/util/web/HttpRequest.h"

#include <stdexcept>

namespace tuppo {

void HttpRequest::Get(std::string url, WebCallback<WebResponse> callback) {
    Run(TestManager::Instance().GetAsyn(std::move(url), std::move(callback)));
}

void HttpRequest::Post(std::string serverURL, std::string bytes, WebCallback<WebResponse> callback) {
    Run(TestManager::Instance().PostAsyn(std::move(serverURL), std::move(bytes), std::move(callback)));
}

void HttpRequest::Post(std::string serverURL, const Form& form, WebCallback<WebResponse> callback) {
    Run(TestManager::Instance().PostAsyn(std::move(serverURL), form, std::move(callback)));
}

void HttpRequest::Run(Task request) {
    // Tested on each request, since the host can go away after InitWithHost. The task exists by
    // now, so a caller that catches the error has already given up the callback it moved in.
    if (!_hostComponent) throw std::logic_error("The host component must be set before a request");
    _hostComponent->StartTask(std::move(request));
}

}  // namespace tuppo
