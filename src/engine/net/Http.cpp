/*
 * Keeps the main thread's side of web requests: who waits for which reply. Send files a Pending
 * entry under a new id and hands the request to the transfer thread; Dispatch later collects the
 * replies and Complete calls back. A reply and a time-out may both arrive for one id, and
 * whichever comes first removes the entry. Each id in `newRequests` also has an entry in
 * `pending`.
 */
#include "engine/net/Http.h"

#include <map>
#include <memory>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Tasks.h"
#include "engine/net/TransferThread.h"

namespace tuppo {
namespace {

struct Pending {
    Lifetime owner;
    Http::Callback callback;
    TaskHandle timeout;
    std::string url;
};

std::unique_ptr<TransferThread> transfers;
std::map<TransferId, Pending> pending;
std::vector<TransferId> newRequests;
TransferId lastId = 0;

void Complete(TransferId id, const WebResponse& response) {
    // Taken out before the callback runs, so the callback may send further requests, and a second
    // completion of the same id finds nothing.
    auto entry = pending.extract(id);
    if (!entry) return;
    std::erase(newRequests, id);
    entry.mapped().timeout.Stop();
    if (entry.mapped().owner.Alive()) Guarded([&] { entry.mapped().callback(response); });
}

}  // namespace

void Http::Send(WebRequest request, Lifetime owner, Callback callback) {
    if (!transfers) transfers = std::make_unique<TransferThread>();
    const TransferId id = ++lastId;
    // The address is copied here because the request itself is moved to the transfer thread below.
    pending[id] = {std::move(owner), std::move(callback), {}, request.url};
    if (request.timeoutSeconds > 0) {
        pending[id].timeout = Timer::After(Lifetime::Forever(), request.timeoutSeconds, [id] {
            transfers->Cancel(id);
            Complete(id, {.error = "Request timeout"});
        });
    }
    newRequests.push_back(id);
    transfers->Begin(id, std::move(request));
}

Task Http::Fetch(WebRequest request, WebResponse& response) {
    // The callback writes to locals of this coroutine, so its owner is a scope that ends with
    // them.
    const Scope waiting;
    bool arrived = false;
    Send(std::move(request), waiting, [&](const WebResponse& result) {
        response = result;
        arrived = true;
    });
    co_await Until([&arrived] { return arrived; });
}

bool Http::IsWebAddress(std::string_view url) {
    const std::string start = ToLower(url.substr(0, 8));
    return start.starts_with("http://") || start.starts_with("https://");
}

void Http::Dispatch() {
    // Also covers the time before the first Send and after Shutdown, when there is no transfer
    // thread.
    if (pending.empty()) return;
    for (const auto& [id, response] : transfers->TakeFinished()) Complete(id, response);
}

void Http::WaitForNewRequests(std::chrono::milliseconds limit,
                              const std::function<bool(std::string_view url)>& heldBack) {
    // Taking the list means a request is waited for once at most, whether or not it is held back.
    std::vector<TransferId> awaited = std::exchange(newRequests, {});
    if (heldBack) std::erase_if(awaited, [&](TransferId id) { return heldBack(pending.at(id).url); });
    if (!awaited.empty()) transfers->WaitFor(awaited, limit);
}

std::size_t Http::PendingCount() {
    return pending.size();
}

void Http::Shutdown() {
    // The timers go first, because their callbacks use `transfers`. Resetting it then joins the
    // thread.
    for (auto& [id, entry] : pending) entry.timeout.Stop();
    transfers.reset();
    pending.clear();
    newRequests.clear();
}

}  // namespace tuppo
