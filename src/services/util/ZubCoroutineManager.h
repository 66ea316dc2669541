#pragma once

#include <memory>

#include "engine/base/Subject.h"
#include "engine/scene/Node.h"

namespace tuppo {

/// Runs the wrapped tasks. It belongs to the scene, so a scene change ends them all, without Finished.
class ZubCoroutineManager : public Component {
public:
    /// One wrapped task. It keeps itself alive while it runs.
    class ZubCoroutineState : public std::enable_shared_from_this<ZubCoroutineState> {
    public:
        ZubCoroutineState(Task routine, Lifetime owner)
            : coroutine(std::move(routine)), owner(std::move(owner)) {}

        /// The routine takes its first step in the next frame.
        void Start();
        /// Takes effect when the routine's current wait has run out.
        void Stop();
        void Pause() { paused = true; }
        void Unpause() { paused = false; }
        bool Running() const { return running; }
        bool Paused() const { return paused; }

        /// Raised once, with true when Stop ended the task.
        Subject<bool> Finished;

    private:
        static Task Wrap(std::shared_ptr<ZubCoroutineState> self);

        Task coroutine;
        Lifetime owner;
        bool running = false;
        bool paused = false;
        bool stopped = false;
    };

    /// Not yet started. The routine is never stepped again once `owner` has ended.
    static std::shared_ptr<ZubCoroutineState> CreateZubCoroutine(Task routine,
                                                                 Lifetime owner = Lifetime::Forever());

private:
    static ZubCoroutineManager& Manager();

    static inline Handle<ZubCoroutineManager> singleton;
};

}  // namespace tuppo
