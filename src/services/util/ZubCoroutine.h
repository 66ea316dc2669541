#pragma once

#include "services/util/ZubCoroutineManager.h"

namespace tuppo {

/// A task that can be paused, resumed and stopped from outside, and that reports its end.
///
/// The task runs on when the handle is dropped: `ZubCoroutine(CountDown(), true, *this);`
class ZubCoroutine {
public:
    ZubCoroutine(Task routine, bool autoStart, Lifetime owner = Lifetime::Forever())
        : zubCoroutine(ZubCoroutineManager::CreateZubCoroutine(std::move(routine), std::move(owner))) {
        if (autoStart) Start();
    }

    bool Running() const { return zubCoroutine->Running(); }
    bool Paused() const { return zubCoroutine->Paused(); }
    void Start() { zubCoroutine->Start(); }
    void Stop() { zubCoroutine->Stop(); }
    void Pause() { zubCoroutine->Pause(); }
    void Unpause() { zubCoroutine->Unpause(); }
    /// Raised once, with true when Stop ended the task.
    Subject<bool>& Finished() { return zubCoroutine->Finished; }

private:
    std::shared_ptr<ZubCoroutineManager::ZubCoroutineState> zubCoroutine;
};

}  // namespace tuppo
