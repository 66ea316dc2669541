/*
 * Answers JSON requests from standard input on standard output, one line each, until input ends;
 * clock and chance are set before the session starts.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "drive/Requests.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"

int main(int argc, char** argv) {
    using namespace tuppo;
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> now;
    const auto addOptions = [&](CLI::App& parser) {
        parser.add_option("--seed", seed, "Fixes all chance")->type_name("N");
        parser.add_option("--now", now, "Where the virtual clock starts")->type_name("UNIX_SECONDS");
    };
    const auto drive = [&](const Options& options) {
        Session::TuneAllocator();
        Log::SetVerbose(true);
        // The option counts seconds and the clock milliseconds, so --now 5 starts it at 5000.
        Clock::UseVirtual(now ? *now * 1000 : Clock::NowMillis());
        // Tests whether a seed was given, not its value, so --seed 0 also seeds.
        if (seed) Random::SeedAll(*seed);
        Screen screen(options.size.value_or(Screen::kDefaultSize));
        const Session session(options, standins::LoadScenario(options.scenario));
        Session::Start();
        for (std::string line; std::getline(std::cin, line);) {
            // Blank lines get no answer. The flush lets a caller on a pipe read each answer before
            // sending more.
            if (!Trim(line).empty()) std::cout << JsonText(AnswerRequest(line, screen, session)) << std::endl;
        }
    };
    return RunProgram(argc, argv, "pelltuppo-drive", "Plays the game offscreen, one JSON request to a line.",
                      drive, addOptions);
}
