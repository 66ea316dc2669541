#pragma once

#include <functional>
#include <string>

#include "activities/PlainSingletonBase.h"
#include "engine/base/Task.h"

namespace tuppo {

/// Carries requests to the promotion server.
class ApiManager : public PlainSingletonBase<ApiManager> {
public:
    using TextCallback = std::function<void(const std::string&)>;

    /// One POST of JSON text, with no time-out and no retry. It ends with the reply's text or the error's.
    Task PostRequestCoroutine(std::string url, std::string requestParam, TextCallback onSuccess,
                              TextCallback onError);
};

}  // namespace tuppo
