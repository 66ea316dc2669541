#pragma once

#include "engine/scene/Component.h"
#include "services/util/web/TestManager.h"

namespace tuppo {

/// Runs web requests on a component that its user names. Without a live one, each throws std::logic_error.
class HttpRequest : public Singleton<HttpRequest> {
public:
    void InitWithHost(Component& component) { _hostComponent = component; }

    void Get(std::string url, WebCallback<WebResponse> callback);
    void Post(std::string serverURL, std::string bytes, WebCallback<WebResponse> callback);
    void Post(std::string serverURL, const Form& form, WebCallback<WebResponse> callback);

private:
    void Run(Task request);

    Handle<Component> _hostComponent;
};

}  // namespace tuppo
