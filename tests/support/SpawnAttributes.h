#pragma once

#include <spawn.h>

namespace tuppo {

/// What posix_spawn gives a program that the tests start: every signal at its default disposition and none
/// blocked, whatever this process ignores or blocks. A test run from `nohup` or from a script's background
/// job ignores SIGINT, and a program that inherited that would not stop when asked to.
class SpawnAttributes {
public:
    enum class Group { Shared, OwnGroup };

    /// With `OwnGroup` the program leads a new process group, so that it can be ended with all it starts.
    explicit SpawnAttributes(Group group = Group::Shared);
    ~SpawnAttributes();
    SpawnAttributes(const SpawnAttributes&) = delete;
    SpawnAttributes& operator=(const SpawnAttributes&) = delete;

    /// For posix_spawn; valid while this lives.
    const posix_spawnattr_t* Get() const { return &attributes; }

private:
    posix_spawnattr_t attributes;
};

}  // namespace tuppo
