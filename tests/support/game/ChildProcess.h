#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tuppo {

/// One of the project's programs, running beside the test with pipes to its input and output.
class ChildProcess {
public:
    /// `program` lies in the test's own folder. Its standard error goes to `log`.
    ChildProcess(const std::string& program, std::vector<std::string> arguments,
                 const std::filesystem::path& log);
    /// Kills it if it still runs.
    ~ChildProcess();

    void WriteLine(const std::string& line);
    /// Nothing at the end of its output.
    std::optional<std::string> ReadLine();
    bool IsRunning() const;
    /// Its process id while it runs.
    pid_t Id() const { return pid; }
    void Signal(int signal) const;
    /// Ends its input and waits. The exit status, or 128 plus the signal that ended it.
    int Finish();

private:
    using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

    pid_t pid = 0;
    Stream input{nullptr, std::fclose};
    Stream output{nullptr, std::fclose};
};

}  // namespace tuppo
