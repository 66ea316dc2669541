#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/base/Files.h"
#include "engine/store/Prefs.h"
#include "support/BaseTest.h"
#include "support/game/DrivenGame.h"
#include "support/game/Shell.h"

namespace tuppo {
namespace {

class ProgramsTest : public BaseTest {
protected:
    // Closing the window unloads the graphics driver, which leaves memory behind.
    ProgramsTest() { setenv("ASAN_OPTIONS", "detect_leaks=0", 1); }
};

/// Whether the process ignores the signal, as its status in /proc tells.
bool Ignores(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("SigIgn:"))
            return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1) & 1) != 0;
    }
    throw std::runtime_error("no status of process " + std::to_string(pid));
}

TEST_F(ProgramsTest, WhatKeepsTheGameFromStartingIsOneClearLine) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    std::ofstream(folder / "faulty.json") << R"({"appSecret": 12345})";
    // Without a display, the line also says how to give the game one.
    const auto noDisplay = ::testing::AllOf(
        ::testing::HasSubstr("no display"), ::testing::HasSubstr("from a desktop session"),
        ::testing::HasSubstr("DISPLAY or WAYLAND_DISPLAY set"), ::testing::HasSubstr("xvfb-run ./play.sh"));
    const std::pair<std::vector<std::string>, ::testing::Matcher<std::string>> cases[] = {
        {{"--frobnicate"}, ::testing::HasSubstr("--frobnicate")},
        {{"--size", "wide"}, ::testing::HasSubstr("720x1280")},
        {{"--scenario", "nowhere"}, ::testing::HasSubstr("nowhere")},
        {{"--settings", folder / "absent.json"}, ::testing::HasSubstr("absent.json")},
        {{"--settings", folder / "faulty.json"}, ::testing::HasSubstr("appSecret")},
        {{}, noDisplay},
    };
    for (auto [arguments, mention] : cases) {
        std::filesystem::remove(folder / "log");
        arguments.insert(arguments.end(), {"--data-dir", folder / "data"});
        EXPECT_EQ(ChildProcess("pelltuppo", arguments, folder / "log").Finish(), 1) << arguments.front();
        const std::string log = ReadFile(folder / "log").value();
        EXPECT_THAT(log, mention);
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    }
    for (const char* port : {"abc", "99999"}) {
        std::filesystem::remove(folder / "log");
        EXPECT_EQ(ChildProcess("pelltuppo-server", {"--port", port}, folder / "log").Finish(), 1) << port;
        const std::string log = ReadFile(folder / "log").value();
        EXPECT_THAT(log, ::testing::HasSubstr("--port"));
        EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
    }
    // An empty SDL_VIDEODRIVER, which asks for no driver, and a driver asked for by name that finds no
    // display, which SDL itself refuses.
    for (const char* driver : {"", "x11"}) {
        std::filesystem::remove(folder / "log");
        setenv("SDL_VIDEODRIVER", driver, 1);
        EXPECT_EQ(ChildProcess("pelltuppo", {"--data-dir", folder / "data"}, folder / "log").Finish(), 1);
        EXPECT_THAT(ReadFile(folder / "log").value(), noDisplay) << driver;
    }
}

TEST_F(ProgramsTest, TheSetUpTellsAUserWithoutRootOrSudoWhatToDo) {
    // A copy of the script beside a list of one missing package, and a path on which no sudo is found.
    const std::filesystem::path copy = folder / "checkout";
    std::filesystem::create_directories(copy / "tools");
    std::filesystem::create_directories(copy / "bin");
    std::filesystem::copy_file(std::filesystem::path(PELLTUPPO_SOURCE_DIR) / "tools/setup.sh",
                               copy / "tools/setup.sh");
    std::ofstream(copy / "packages.txt") << "[build]\npelltuppo-no-such-package\n";
    for (const char* tool : {"awk", "dirname", "dpkg-query"})
        std::filesystem::create_symlink(RunShell(std::string("command -v ") + tool + " | tr -d '\\n'"),
                                        copy / "bin" / tool);
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    const std::string asUser = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const std::string output =
        RunShell(asUser + "env PATH='" + (copy / "bin").string() + "' /bin/bash -c 'source \"" +
                 copy.string() + "/tools/setup.sh\" && install_packages build; echo \"ended with $?\"' 2>&1");
    EXPECT_THAT(output, ::testing::HasSubstr("pelltuppo-no-such-package"));
    EXPECT_THAT(output, ::testing::HasSubstr("as root"));
    EXPECT_THAT(output, ::testing::HasSubstr("ended with 1"));
    EXPECT_THAT(output, ::testing::Not(::testing::HasSubstr("sudo")));
}

TEST_F(ProgramsTest, TheGameRunsWithoutSoundAndQuitsCleanlyOnASignal) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    for (const int signal : {SIGINT, SIGTERM}) {
        // As in a script's background job, which ignores SIGINT, or any program that ignores them.
        std::signal(signal, SIG_IGN);
        const std::filesystem::path data = folder / std::to_string(signal);
        const std::string log = data.string() + ".log";
        ChildProcess game("pelltuppo", {"--data-dir", data, "--size", "180x320"}, log);
        while (ReadFile(log).value_or("").find("runs silent") == std::string::npos) {
            ASSERT_TRUE(game.IsRunning()) << ReadFile(log).value_or("");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_FALSE(Ignores(game.Id(), signal)) << "the game would not stop";
        game.Signal(signal);
        EXPECT_EQ(game.Finish(), 0) << ReadFile(log).value();

        Prefs::Open(data / "prefs.sqlite");
        EXPECT_TRUE(Prefs::HasKey("UserInfo"));
        Prefs::Close();
    }
}

TEST_F(ProgramsTest, TheDriverAnswersEveryLineAndReplaysFromItsSeed) {
    std::vector<Json> deals;
    for (const char* name : {"first", "second"}) {
        DrivenGame game(folder / name, {"--seed", "7", "--now", "1741773600", "--scenario", "plain"});
        game.Wait(3);
        EXPECT_EQ(game.Request({{"do", "table"}})["level"], nullptr);
        // Outside checks count the characters drawn without a glyph; home has none.
        const Json tree = game.Request({{"do", "tree"}});
        for (const Json& node : tree["nodes"]) {
            if (node.contains("text")) {
                EXPECT_EQ(node.value("missing", -1), 0) << node["path"];
            }
        }
        game.Tap("ShowChallenge");
        game.Wait(1);
        deals.push_back(game.Request({{"do", "table"}})["cards"]);
        EXPECT_THAT(deals.back(), ::testing::Not(::testing::IsEmpty()));

        for (const char* line :
             {"nonsense", R"({"do":"fly"})", R"({"do":"tap","x":1})", R"({"do":"type","text":"a"})"}) {
            game.process.WriteLine(line);
            EXPECT_THAT(game.process.ReadLine().value(), ::testing::StartsWith(R"({"ok":false,"error":)"));
        }
        EXPECT_EQ(game.Request({{"do", "stats"}})["uncaught"], 0);
        EXPECT_EQ(game.process.Finish(), 0);
    }
    EXPECT_EQ(deals[0], deals[1]);
}

TEST_F(ProgramsTest, TheGameIsPlayableWithADataFolderThatCannotBeWritten) {
    ChildProcess game("pelltuppo-drive", {"--data-dir", "/dev/null/data"}, folder / "log");
    game.WriteLine(R"({"do":"wait","seconds":3})");
    game.WriteLine(R"({"do":"tree"})");
    game.ReadLine();
    EXPECT_THAT(game.ReadLine().value(), ::testing::HasSubstr("ShowChallenge"));
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_THAT(ReadFile(folder / "log").value(), ::testing::HasSubstr("Progress will not be kept"));
}

}  // namespace
}  // namespace tuppo
