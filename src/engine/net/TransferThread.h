#pragma once

#include <condition_variable>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/Http.h"

namespace tuppo {

using TransferId = std::uint64_t;

/// Runs libcurl's transfers off the frame's path. Destroying it abandons them at once.
class TransferThread {
public:
    TransferThread();
    ~TransferThread();

    void Begin(TransferId id, WebRequest request);
    void Cancel(TransferId id);
    std::map<TransferId, WebResponse> TakeFinished();
    /// Blocks until all of `ids` have finished or the limit has passed.
    void WaitFor(const std::vector<TransferId>& ids, std::chrono::milliseconds limit);

private:
    class Transfer;

    void Run();
    /// Takes over what the main thread has asked for. False when it is time to stop.
    bool ApplyOrders();
    void CollectFinished();

    std::unique_ptr<void, void (*)(void*)> multi;
    /// Touched by the thread alone.
    std::map<TransferId, std::unique_ptr<Transfer>> running;

    std::mutex mutex;
    std::condition_variable transferFinished;
    std::map<TransferId, WebRequest> toBegin;
    std::vector<TransferId> toCancel;
    std::map<TransferId, WebResponse> finished;
    bool stopping = false;

    std::thread thread;
};

}  // namespace tuppo
