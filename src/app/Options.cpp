/*
 * Turns the command line into Options and runs a program with them. RunProgram sets the defaults,
 * registers the common options and any the program adds, then parses and calls `run`. Each outcome
 * becomes an exit code, so callers can return its result from main.
 */
#include "app/Options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>

#include "engine/base/AppInfo.h"
#include "engine/base/Strings.h"

namespace tuppo {
namespace {

constexpr int kSmallestSide = 90;
constexpr int kLargestSide = 8192;

// Follows XDG_DATA_HOME, with an empty value treated as unset. The fallback is
// .local/share/pelltuppo under HOME, or under the working directory when HOME is missing too.
std::filesystem::path DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "pelltuppo";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/pelltuppo";
}

void AddGameOptions(CLI::App& parser, Options& options) {
    const auto setSize = [&options](const std::string& text) {
        options.size = ParseSize(text);
        // Thrown while parsing, so RunProgram prints the message and returns a failure before
        // `run` is called.
        if (!options.size) throw CLI::ValidationError("--size", "expected a size such as 720x1280");
    };
    parser.add_option("--data-dir", options.dataDir, "Where progress is kept; each folder is one player")
        ->type_name("DIR");
    parser.add_option("--settings", options.settingsFile, "Addresses and keys of servers, as JSON")
        ->type_name("FILE");
    parser
        .add_option("--scenario", options.scenario,
                    "What the stand-ins offer: default, showcase, single-offer, plain")
        ->type_name("NAME-or-FILE");
    parser.add_option_function<std::string>("--size", setSize, "The window's size in pixels")
        ->type_name("WxH");
    parser.add_option("--language", options.language, "The device's language, such as en, ko or th")
        ->type_name("CODE");
    parser.set_version_flag("--version", "PellTuppo " + AppInfo::Version());
}

}  // namespace

// Both sides must lie from 90 to 8192. "720x1280" passes; "80x1280" fails because clamping would
// change 80 to 90; "720" fails because it has only one part.
std::optional<Pixels> ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is not a number becomes 0, which the range check below rejects.
    const Pixels size(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0));
    return size == glm::clamp(size, kSmallestSide, kLargestSide) ? std::optional(size) : std::nullopt;
}

int RunProgram(int argc, char** argv, const std::string& name, const std::string& description,
               const std::function<void(const Options&)>& run,
               const std::function<void(CLI::App&)>& addOptions) {
    // A peer that hangs up is an error of that one connection.
    std::signal(SIGPIPE, SIG_IGN);
    // The default is set before parsing, so --data-dir replaces it only when given.
    Options options{.dataDir = DefaultDataDir()};
    CLI::App parser(description, name);
    AddGameOptions(parser, options);
    if (addOptions) addOptions(parser);
    try {
        parser.parse(argc, argv);
        // Inside the try block, so an exception from the program itself is also printed and ends
        // in EXIT_FAILURE.
        run(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. This handler has to precede the
        // general one, which would report them as errors.
        return parser.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace tuppo
