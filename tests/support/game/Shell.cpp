/*
 * Runs a command through /bin/sh, collects its standard output through a pipe and waits for its
 * end. A failure of the pipe, the spawn or the command ends in an exception that names the
 * command.
 */
#include "support/game/Shell.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "support/SpawnAttributes.h"

namespace tuppo {

// Not popen, which would pass on to the tools the signals that this process ignores or blocks.
std::string RunShell(const std::string& command) {
    int ends[2];
    // Both ends close on exec. The copy that adddup2 makes does not, so the shell keeps its
    // standard output.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot run: " + command);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const SpawnAttributes attributes;
    std::string line = command;
    char shell[] = "/bin/sh";
    char option[] = "-c";
    char* arguments[] = {shell, option, line.data(), nullptr};
    pid_t pid = 0;
    const int error = posix_spawn(&pid, shell, &actions, attributes.Get(), arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the write end open, read would never report the end of the output.
    close(ends[1]);
    if (error != 0) {
        close(ends[0]);
        throw std::runtime_error("cannot run: " + command);
    }
    std::string output;
    char buffer[4096];
    // The output is read to its end before waitpid, since a child that fills the pipe blocks until
    // someone reads.
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            output.append(buffer, got);
        else if (errno != EINTR)
            break;
    }
    close(ends[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("failed: " + command);
    return output;
}

}  // namespace tuppo
