/*
 * Sends one request from a coroutine, which takes its arguments by value because they are still
 * needed after the fetch has suspended it.
 */
#include "activities/ApiManager.h"

#include "engine/net/Http.h"

namespace tuppo {

Task ApiManager::PostRequestCoroutine(std::string url, std::string requestParam, TextCallback onSuccess,
                                      TextCallback onError) {
    const WebRequest request{std::move(url), "POST", std::move(requestParam), "application/json"};
    WebResponse response;
    co_await Http::Fetch(request, response);
    response.Ok() ? onSuccess(response.body) : onError(response.error);
}

}  // namespace tuppo
