/*
 * Runs a routine inside a second task, Wrap, which steps it by hand and looks at the flags between
 * steps. Start hands Wrap to the manager, while Stop and the pause calls merely set flags that
 * Wrap reads on its next turn.
 */
#include "services/util/ZubCoroutineManager.h"

namespace tuppo {

using State = ZubCoroutineManager::ZubCoroutineState;

ZubCoroutineManager& ZubCoroutineManager::Manager() {
    if (!singleton) singleton = Node::Create("ZubCoroutineManager").Add<ZubCoroutineManager>();
    return *singleton;
}

std::shared_ptr<State> ZubCoroutineManager::CreateZubCoroutine(Task routine, Lifetime owner) {
    Manager();
    return std::make_shared<State>(std::move(routine), std::move(owner));
}

void State::Start() {
    // A second Start on a running task does nothing, so the routine is not stepped by two
    // wrappers.
    if (!std::exchange(running, true)) Manager().StartTask(Wrap(shared_from_this()));
}

void State::Stop() {
    stopped = true;
    running = false;
}

Task State::Wrap(std::shared_ptr<State> self) {
    co_await NextFrame();
    while (self->running) {
        // Tested before the pause, so a paused task ends with its owner too; Finished then reports
        // true.
        if (!self->owner.Alive()) {
            self->Stop();
        } else if (self->paused) {
            co_await NextFrame();
        } else if (const std::optional<Wait> wait = self->coroutine.Step()) {
            co_await *wait;
        } else {
            self->running = false;
        }
    }
    self->Finished.Raise(self->stopped);
}

}  // namespace tuppo
