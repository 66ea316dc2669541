#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Lifetime.h"
#include "engine/base/Task.h"

namespace tuppo {

struct WebRequest {
    std::string url;
    std::string method = "GET";
    std::string body;
    std::string contentType;
    /// In frame time; 0 waits for ever.
    double timeoutSeconds = 0;
};

struct WebResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Says what went wrong: the connection, the time-out, the size or an HTTP error status.
    std::string error;

    bool Ok() const { return error.empty(); }
};

/// HTTP and HTTPS requests, with certificates verified. They run on a thread of their own; the calls
/// here and the callbacks belong to the main thread.
class Http {
public:
    static constexpr std::size_t kMaxBodyBytes = 16 << 20;
    using Callback = std::function<void(const WebResponse&)>;

    /// Calls `callback` once, in a later frame, unless `owner` has ended by then.
    static void Send(WebRequest request, Lifetime owner, Callback callback);
    /// Send, for a task to await. `response` is a local of that task.
    static Task Fetch(WebRequest request, WebResponse& response);

    /// Whether the text is an http or https address. No other kind is ever fetched.
    static bool IsWebAddress(std::string_view url);

    /// For the frame loop: hands out the replies that have arrived, in the order of their requests.
    static void Dispatch();
    /// For runs on the virtual clock: gives the requests made since the last call this much real time.
    /// Those whose address `heldBack` names are not waited for: their replies come when a test says.
    static void WaitForNewRequests(std::chrono::milliseconds limit,
                                   const std::function<bool(std::string_view url)>& heldBack = {});
    /// For tests: the requests whose callbacks are still due.
    static std::size_t PendingCount();
    /// Abandons every request, without callbacks.
    static void Shutdown();
};

}  // namespace tuppo
