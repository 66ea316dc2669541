/*
 * Collects actions from any thread in a queue and runs them on the thread that calls Drain. Post
 * adds to the queue and then wakes the frame loop through its handler; postMutex guards both the
 * queue and the handler.
 */
#include "engine/base/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"

namespace tuppo {
namespace {

const std::thread::id mainThread = std::this_thread::get_id();
std::mutex postMutex;
std::vector<std::pair<Lifetime, std::function<void()>>> posted;
void (*wakeHandler)() = nullptr;

}  // namespace

void MainThread::Post(Lifetime owner, std::function<void()> action) {
    {
        const std::scoped_lock lock(postMutex);
        posted.emplace_back(std::move(owner), std::move(action));
    }
    Wake();
}

void MainThread::Wake() {
    const std::scoped_lock lock(postMutex);
    // The handler runs with postMutex held, so it must not call Post, Wake or SetWakeHandler,
    // which lock it again.
    if (wakeHandler) wakeHandler();
}

bool MainThread::IsCurrent() {
    return std::this_thread::get_id() == mainThread;
}

void MainThread::Drain() {
    decltype(posted) batch;
    {
        const std::scoped_lock lock(postMutex);
        // Swapped out so that the actions run unlocked and may post; what they post waits for the
        // next Drain.
        batch.swap(posted);
    }
    for (const auto& [owner, action] : batch) {
        if (owner.Alive()) Guarded(action);
    }
}

void MainThread::SetWakeHandler(void (*handler)()) {
    const std::scoped_lock lock(postMutex);
    wakeHandler = handler;
}

}  // namespace tuppo
