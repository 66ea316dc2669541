/*
 * Fills the attributes for posix_spawn on construction and releases them on destruction, which is
 * why the class cannot be copied.
 */
#include "support/SpawnAttributes.h"

#include <csignal>

namespace tuppo {

SpawnAttributes::SpawnAttributes(Group group) {
    posix_spawnattr_init(&attributes);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigdefault(&attributes, &all);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    if (group == Group::OwnGroup) {
        // Group 0 is a new one, numbered after the program.
        posix_spawnattr_setpgroup(&attributes, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    // The signal sets and the group count only through their flags; without these posix_spawn
    // ignores them.
    posix_spawnattr_setflags(&attributes, flags);
}

SpawnAttributes::~SpawnAttributes() {
    posix_spawnattr_destroy(&attributes);
}

}  // namespace tuppo
