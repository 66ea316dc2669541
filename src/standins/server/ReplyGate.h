#pragma once

#include <condition_variable>
#include <mutex>

namespace tuppo::standins {

/// Keeps the threads of held replies waiting until they are released.
class ReplyGate {
public:
    void Wait() {
        std::unique_lock lock(mutex);
        const int heldIn = round;
        ++waiting;
        released.wait(lock, [&] { return round != heldIn || openForGood; });
    }

    /// Lets go of those that wait now; later ones wait again unless `forGood`.
    void Release(bool forGood = false) {
        const std::lock_guard lock(mutex);
        ++round;
        waiting = 0;
        openForGood = forGood;
        released.notify_all();
    }

    int Waiting() const {
        const std::lock_guard lock(mutex);
        return waiting;
    }

private:
    mutable std::mutex mutex;
    std::condition_variable released;
    int round = 0;
    int waiting = 0;
    bool openForGood = false;
};

}  // namespace tuppo::standins
