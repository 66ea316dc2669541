/*
 * Plays a game in another process by sending it a JSON request on a line and reading one line in
 * answer. Every other method goes through `Request`, and the lookups fetch the whole tree of nodes
 * anew, so what they return is a snapshot that the game may already have moved past.
 */
#include "support/game/DrivenGame.h"

#include <algorithm>

namespace tuppo {
namespace {

/// Long enough for a popup to finish opening.
constexpr double kSettleSeconds = 0.35;
constexpr int kTapTries = 9;

std::vector<std::string> WithDataDir(std::vector<std::string> arguments,
                                     const std::filesystem::path& dataDir) {
    arguments.insert(arguments.end(), {"--data-dir", dataDir, "--language", "en"});
    return arguments;
}

bool IsCalled(const Json& node, std::string_view name) {
    // The added slashes make the name match whole parts of the path: "Play" fits "Menu/Play" and
    // "Play" but not "Menu/Replay".
    return node.value("onTap", "") == name ||
           ("/" + node.value("path", "")).ends_with("/" + std::string(name));
}

}  // namespace

DrivenGame::DrivenGame(const std::filesystem::path& dataDir, std::vector<std::string> arguments)
    : process("pelltuppo-drive", WithDataDir(std::move(arguments), dataDir), dataDir.string() + ".log") {}

Json DrivenGame::Request(const Json& request) {
    process.WriteLine(JsonText(request));
    const auto line = process.ReadLine();
    if (!line) throw std::runtime_error("the game ended during " + JsonText(request));
    Json answer = Json::parse(*line);
    // An answer without an "ok" of true is thrown as it came, so the message holds all that the
    // game said.
    if (answer["ok"] != true) throw std::runtime_error(*line);
    return answer;
}

void DrivenGame::Wait(double seconds) {
    Request({{"do", "wait"}, {"seconds", seconds}});
}

Json DrivenGame::Find(std::string_view name) {
    const Json tree = Request({{"do", "tree"}});
    Json found;
    for (const Json& node : tree["nodes"]) {
        // A later match replaces an earlier one, except that a node that can be hit does not give
        // way to one that cannot. Of three matches with hit false, true and false, the second is
        // returned.
        if (IsCalled(node, name) &&
            (found.is_null() || node.value("hit", false) || !found.value("hit", false)))
            found = node;
    }
    return found;
}

void DrivenGame::Tap(std::string_view name) {
    for (int i = 0; i < kTapTries; ++i) {
        // Waits before each look, the first included, so an opening popup can settle. Nine tries
        // of 0.35 s make about 3.15 s before it gives up.
        Wait(kSettleSeconds);
        const Json node = Find(name);
        if (node.is_null() || !node.value("hit", false)) continue;
        const auto rect = node["rect"].get<std::array<double, 4>>();
        // The rectangle is x, y, width and height, and the tap goes to its middle: 10, 20, 100, 40
        // is tapped at 60, 40.
        Request({{"do", "tap"}, {"x", rect[0] + rect[2] / 2}, {"y", rect[1] + rect[3] / 2}});
        return;
    }
    throw std::runtime_error("nothing to press for " + std::string(name));
}

bool DrivenGame::Shows(std::string_view text) {
    const Json tree = Request({{"do", "tree"}});
    return std::ranges::any_of(tree["nodes"], [&](const Json& node) {
        // A node without text counts as empty, so it matches only a search for an empty text.
        return node.value("text", "").find(text) != std::string::npos;
    });
}

}  // namespace tuppo
