#include <fmt/format.h>
#include <pthread.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <csignal>
#include <cstdio>

#include "engine/base/AppInfo.h"
#include "standins/server/StandInServer.h"

namespace {

using tuppo::standins::StandInServer;

void ServeUntilSignalled(StandInServer::Options options) {
    // Blocked before the server's threads exist, so that only sigwait receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const StandInServer server(std::move(options));
    // Written before the message below, which tells the user to pass this very file to each game.
    const std::filesystem::path settings = server.WriteClientSettings();
    fmt::print("Listening on {}\nStart each game with --settings {} and a --data-dir of its own.\n",
               server.Url(), settings.string());
    // Output to a pipe or file is buffered in full, so a script waiting for the address would see
    // nothing without this.
    std::fflush(stdout);

    int received = 0;
    // Taking the signal here instead of letting it kill the process lets the function return and
    // the server's destructor run.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string dataDir = "pelltuppo-server-data";
    std::string scenario = "default";

    CLI::App program("PellTuppo's stand-in server, for games that play each other on this machine.");
    program.set_version_flag("--version", tuppo::AppInfo::Version());
    program.add_option("--port", port, "Loopback port; 0 picks a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    program.add_option("--data-dir", dataDir, "Folder for the keys, the state and client-settings.json")
        ->capture_default_str();
    program.add_option("--scenario", scenario, "default, showcase, single-offer, plain or a file")
        ->capture_default_str();
    try {
        program.parse(argc, argv);
        ServeUntilSignalled(
            {.dataDir = dataDir, .scenario = tuppo::standins::LoadScenario(scenario), .port = port});
        return 0;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. They must be caught ahead of
        // std::exception, their base, or they would be reported as failures.
        return program.exit(request);
    } catch (const std::exception& error) {
        // One line, as the game says it, so that a script that starts both can show either.
        fmt::print(stderr, "pelltuppo-server: {}\n", error.what());
        return 1;
    }
}
