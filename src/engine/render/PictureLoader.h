#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "engine/render/Sprite.h"

namespace tuppo {

/// Rasterises pictures on threads of its own, first come first served, so that frames go on while the
/// pictures of a new popup decode. The threads start with the first picture and wait for more until the
/// loader ends.
class PictureLoader {
public:
    /// A picture at one of the sizes that it is kept at.
    using Key = std::pair<Sprite, int>;
    struct Loaded {
        Key key;
        Bitmap bitmap;
    };
    using Clock = std::chrono::steady_clock;

    /// `onLoaded` runs on a loading thread after each picture that a caller of NotifyWhileBusy waits for.
    explicit PictureLoader(std::function<void()> onLoaded) : onLoaded(std::move(onLoaded)) {}
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;
    /// Waits for the pictures that are being rasterised, and drops the rest.
    ~PictureLoader();

    /// Starts rasterising the picture at `size` unless it is loading or waiting to be taken already.
    void Load(const Key& key, Pixels size);
    /// Some pictures are loaded and not yet taken.
    bool HasLoaded() const;
    /// Some are loading, or loaded and not yet taken.
    bool IsBusy() const;
    /// Waits until these pictures are loaded or the deadline has passed.
    void WaitFor(const std::vector<Key>& keys, Clock::time_point deadline);
    /// From now until nothing is left loading, `onLoaded` runs whenever a picture is done.
    void NotifyWhileBusy();
    /// The picture that was done first among those not yet taken.
    std::optional<Loaded> Take();
    /// Forgets every picture, those still loading too: what they become is dropped.
    void Forget();

private:
    struct Job {
        Key key;
        Pixels size;
    };

    void Run();
    /// Takes the first queued picture and rasterises it, unlocking meanwhile. True when a caller of
    /// NotifyWhileBusy is to hear of it.
    bool RasteriseNext(std::unique_lock<std::mutex>& lock);

    std::function<void()> onLoaded;
    mutable std::mutex mutex;
    std::condition_variable wanted;
    std::condition_variable progressed;
    std::deque<Job> queued;
    std::deque<Loaded> loaded;
    /// Loading, or loaded and not yet taken.
    std::set<Key> known;
    /// Queued or being rasterised, since the last Forget.
    std::set<Key> pending;
    std::size_t running = 0;
    /// Counts the calls of Forget, so that a picture begun before one is not taken in.
    std::uint64_t era = 0;
    bool notifies = false;
    bool stopping = false;
    std::vector<std::jthread> threads;
};

}  // namespace tuppo
