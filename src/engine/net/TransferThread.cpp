/*
 * Carries out web requests on one background thread that drives a libcurl multi handle. Other
 * threads leave orders in `toBegin`, `toCancel` and `stopping` under the mutex and wake the poll;
 * the thread applies them, moves data, and puts replies in `finished` for TakeFinished. `running`
 * and its transfers are touched by the background thread alone, so they need no lock.
 */
#include "engine/net/TransferThread.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/base/MainThread.h"

namespace tuppo {
namespace {

constexpr int kIdleWaitMillis = 60'000;
constexpr long kMaxRedirects = 5;

void* NewMulti() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

}  // namespace

/// One request, attached to the multi handle for as long as it lives.
class TransferThread::Transfer {
public:
    // libcurl keeps pointers to this object and to the request's body, so a Transfer must stay at
    // one address while attached. That is why it cannot be copied and is held by unique_ptr.
    Transfer(CURLM* multi, WebRequest sent) : multi(multi), request(std::move(sent)) {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are held to the same two schemes, which a check of the first address alone
        // could not ensure.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Giving up a transfer does not wait for a name lookup that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        // An empty proxy name turns off even a proxy set in the environment, which could not reach
        // this machine's own loopback address.
        if (request.url.starts_with("http://127.0.0.1:")) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (request.method != "GET") SetBody();
        curl_multi_add_handle(multi, easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The handle leaves the multi handle before it is destroyed, and the header list is freed last
    // because the handle refers to it.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    bool Is(const CURL* handle) const { return handle == easy; }

    // The first error found is kept: the size message from Receive wins over the write error that
    // libcurl reports as a result of it. A complete reply with status 404 becomes "HTTP error 404"
    // and keeps its body. Call it once, as it moves the response out.
    WebResponse Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        if (response.Ok() && result != CURLE_OK) response.error = curl_easy_strerror(result);
        if (response.Ok() && status >= 300) response.error = fmt::format("HTTP error {}", status);
        return std::move(response);
    }

private:
    void SetBody() {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
        // An explicit size lets the body contain zero bytes. Setting a body also makes the request
        // a POST, so other methods have to replace the name.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        if (request.method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // A header without a value removes the one that libcurl would add by itself.
        const std::string type = request.contentType.empty() ? "" : " " + request.contentType;
        headers = curl_slist_append(headers, ("Content-Type:" + type).c_str());
        // Otherwise libcurl may hold back a larger body until the server agrees to take it.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        WebResponse& response = static_cast<Transfer*>(transfer)->response;
        // A body of exactly the limit still passes. Returning less than `count` makes libcurl
        // abort the transfer, and the new response drops what had arrived.
        if (response.body.size() + count > Http::kMaxBodyBytes) {
            response = {.error = "The reply is too large"};
            return 0;
        }
        response.body.append(bytes, count);
        return count;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    WebRequest request;
    WebResponse response;
};

// Run uses the multi handle and the shared members from its first step, so they must be declared
// before `thread`, since members are initialised in the order of declaration.
TransferThread::TransferThread()
    : multi(NewMulti(), [](void* handle) { curl_multi_cleanup(handle); }), thread([this] { Run(); }) {}

TransferThread::~TransferThread() {
    {
        // The lock has to be released before the join, because the thread takes it in ApplyOrders
        // to see `stopping`.
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    curl_multi_wakeup(multi.get());
    thread.join();
}

void TransferThread::Begin(TransferId id, WebRequest request) {
    const std::scoped_lock lock(mutex);
    toBegin.emplace(id, std::move(request));
    curl_multi_wakeup(multi.get());
}

void TransferThread::Cancel(TransferId id) {
    const std::scoped_lock lock(mutex);
    toCancel.push_back(id);
    curl_multi_wakeup(multi.get());
}

std::map<TransferId, WebResponse> TransferThread::TakeFinished() {
    const std::scoped_lock lock(mutex);
    return std::exchange(finished, {});
}

void TransferThread::WaitFor(const std::vector<TransferId>& ids, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex);
    // Counts only replies that TakeFinished has not yet taken. For an id that was taken or
    // cancelled, this waits until the limit.
    transferFinished.wait_for(lock, limit, [&] {
        return std::ranges::all_of(ids, [&](TransferId id) { return finished.contains(id); });
    });
}

void TransferThread::Run() {
    while (ApplyOrders()) {
        int stillRunning = 0;
        curl_multi_perform(multi.get(), &stillRunning);
        CollectFinished();
        // Sleeps until there is network activity, a libcurl timer or a wake-up. A wake-up sent
        // since the last poll is remembered and ends this one at once, so no order waits for the
        // full interval.
        curl_multi_poll(multi.get(), nullptr, 0, kIdleWaitMillis, nullptr);
    }
    // Detaches the transfers here, while the multi handle still exists.
    running.clear();
}

bool TransferThread::ApplyOrders() {
    const std::scoped_lock lock(mutex);
    for (auto& [id, request] : std::exchange(toBegin, {})) {
        running.emplace(id, std::make_unique<Transfer>(multi.get(), std::move(request)));
    }
    // Cancelling comes after beginning, so a request sent and cancelled between two passes is
    // dropped too. An id that has already finished is simply not found.
    for (const TransferId id : std::exchange(toCancel, {})) running.erase(id);
    return !stopping;
}

void TransferThread::CollectFinished() {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &queued)) {
        const auto done =
            std::ranges::find_if(running, [&](auto& each) { return each.second->Is(message->easy_handle); });
        {
            const std::scoped_lock lock(mutex);
            // The reply is stored before the erase, which destroys the Transfer and makes
            // `message` invalid.
            finished.emplace(done->first, done->second->Finish(message->data.result));
        }
        running.erase(done);
        transferFinished.notify_all();
        // Lets the main thread pick up the reply without waiting for some other event.
        MainThread::Wake();
    }
}

}  // namespace tuppo
