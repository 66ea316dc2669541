/*
 * Starts a program with its input and output on pipes and its errors in a log, and talks to it
 * line by line. `pid` is 0 before the start and after `Finish` has collected the exit status, and
 * the other methods go by that.
 */
#include "support/game/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "support/SpawnAttributes.h"

namespace tuppo {

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments,
                           const std::filesystem::path& log) {
    // Writing to a child that has ended then fails with an error instead of killing the test. This
    // holds for the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    arguments.insert(arguments.begin(),
                     std::filesystem::read_symlink("/proc/self/exe").parent_path() / program);
    // These pointers lead into `arguments`, which must not change from here until the spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int toChild[2];
    int fromChild[2];
    // With close-on-exec the child keeps only the two ends that are duplicated onto its standard
    // streams.
    if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make pipes");
    input.reset(fdopen(toChild[1], "w"));
    output.reset(fdopen(fromChild[0], "r"));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    // Appending keeps what an earlier process wrote to the same log.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0600);
    const SpawnAttributes attributes;
    const int error = posix_spawn(&pid, argv[0], &actions, attributes.Get(), argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends must be closed here: while this process held the writing end, `ReadLine`
    // would never see the end of the output.
    close(toChild[0]);
    close(fromChild[1]);
    if (error != 0) throw std::runtime_error("cannot start " + program);
}

ChildProcess::~ChildProcess() {
    // Killing first keeps `Finish` from waiting on a child that would not end by itself.
    Signal(SIGKILL);
    Finish();
}

void ChildProcess::WriteLine(const std::string& line) {
    std::fputs((line + "\n").c_str(), input.get());
    std::fflush(input.get());
}

// Blocks until a whole line has come. Text after the last newline is dropped when the output ends.
std::optional<std::string> ChildProcess::ReadLine() {
    std::string line;
    for (int each = std::fgetc(output.get()); each != EOF; each = std::fgetc(output.get())) {
        if (each == '\n') return line;
        line += static_cast<char>(each);
    }
    return std::nullopt;
}

bool ChildProcess::IsRunning() const {
    siginfo_t ended{};
    // WNOWAIT leaves an ended child to be collected by `Finish`. With WNOHANG, a child that still
    // runs leaves `si_pid` at 0.
    return pid != 0 && waitid(P_PID, pid, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == 0;
}

void ChildProcess::Signal(int signal) const {
    // `kill` with 0 would signal the test's whole process group.
    if (pid != 0) kill(pid, signal);
}

int ChildProcess::Finish() {
    input.reset();
    int status = 0;
    // The exchange makes a second call skip the wait and return 0. A child ended by SIGKILL,
    // signal 9, gives 137.
    if (pid != 0) waitpid(std::exchange(pid, 0), &status, 0);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

}  // namespace tuppo
