#include "engine/render/PictureLoader.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace tuppo {
namespace {
/// Leaves cores to the frame loop, the sound and the network, however many the machine has.
constexpr unsigned kMaxThreads = 8;
}  // namespace

PictureLoader::~PictureLoader() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
        queued.clear();
    }
    wanted.notify_all();
    threads.clear();
}

void PictureLoader::Load(const Key& key, Pixels size) {
    {
        const std::scoped_lock lock(mutex);
        if (known.contains(key)) return;
        const unsigned most = std::clamp(std::thread::hardware_concurrency(), 1U, kMaxThreads);
        // The thread first: if it cannot be had, nothing is left half recorded.
        if (threads.size() < most && threads.size() < queued.size() + running + 1)
            threads.emplace_back([this] { Run(); });
        queued.push_back({key, size});
        known.insert(key);
        pending.insert(key);
    }
    wanted.notify_one();
}

bool PictureLoader::HasLoaded() const {
    const std::scoped_lock lock(mutex);
    return !loaded.empty();
}

bool PictureLoader::IsBusy() const {
    const std::scoped_lock lock(mutex);
    return !known.empty();
}

void PictureLoader::WaitFor(const std::vector<Key>& keys, Clock::time_point deadline) {
    std::unique_lock lock(mutex);
    const auto isDone = [&] {
        return std::ranges::none_of(keys, [&](const Key& key) { return pending.contains(key); });
    };
    if (deadline != Clock::time_point::max()) {
        progressed.wait_until(lock, deadline, isDone);
        return;
    }
    // With no deadline the caller rasterises too, rather than wait for a thread to wake for a single
    // small picture. (The far end of the clock would also overflow in the wait's own arithmetic.)
    while (!isDone()) {
        if (queued.empty()) {
            progressed.wait(lock);
        } else {
            RasteriseNext(lock);
        }
    }
}

void PictureLoader::NotifyWhileBusy() {
    const std::scoped_lock lock(mutex);
    notifies = !queued.empty() || running > 0;
}

std::optional<PictureLoader::Loaded> PictureLoader::Take() {
    const std::scoped_lock lock(mutex);
    if (loaded.empty()) return std::nullopt;
    Loaded first = std::move(loaded.front());
    loaded.pop_front();
    known.erase(first.key);
    return first;
}

void PictureLoader::Forget() {
    const std::scoped_lock lock(mutex);
    queued.clear();
    loaded.clear();
    known.clear();
    pending.clear();
    ++era;
}

void PictureLoader::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        wanted.wait(lock, [this] { return stopping || !queued.empty(); });
        if (stopping) return;
        if (RasteriseNext(lock)) {
            lock.unlock();
            onLoaded();
            lock.lock();
        }
    }
}

bool PictureLoader::RasteriseNext(std::unique_lock<std::mutex>& lock) {
    const Job job = std::move(queued.front());
    queued.pop_front();
    const std::uint64_t begunIn = era;
    ++running;
    lock.unlock();
    Bitmap bitmap;
    try {
        bitmap = job.key.first.Rasterise(job.size);
    } catch (const std::exception& error) {
        // A bitmap too large for memory: the picture shows as nothing rather than ending the game.
        Log::Error("The picture {} cannot be rasterised: {}", job.key.first.Name(), error.what());
        bitmap = Bitmap({1, 1});
    }
    lock.lock();
    --running;
    const bool isWanted = begunIn == era;
    if (isWanted) {
        loaded.push_back({job.key, std::move(bitmap)});
        pending.erase(job.key);
    }
    const bool notifiesNow = notifies && isWanted;
    if (queued.empty() && running == 0) notifies = false;
    progressed.notify_all();
    return notifiesNow;
}

}  // namespace tuppo
