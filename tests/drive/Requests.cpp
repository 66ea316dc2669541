/*
 * Turns one line of JSON into an action on the screen or a look at the game, and its outcome into
 * a JSON answer. AnswerRequest parses the line and CarryOut picks the work by the "do" member.
 * Whatever goes wrong on the way is thrown as an exception and becomes an answer with "ok" false,
 * so a bad request does not end the session.
 */
#include "drive/Requests.h"

#include "drive/TableReport.h"
#include "engine/base/Log.h"
#include "engine/base/Record.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "standins/device/LocalPushMessaging.h"

namespace tuppo {
namespace {

template <class T>
T Member(const Json& request, const std::string& key) {
    const Json* member = FindMember(request, key);
    // Names the key, since this text reaches the sender as the answer's "error".
    if (!member) throw std::runtime_error("the request lacks \"" + key + "\"");
    return FromJson<T>(*member);
}

Vec2 Point(const Json& request, const std::string& key) {
    const auto numbers = Member<std::vector<float>>(request, key);
    if (numbers.size() != 2) throw std::runtime_error("\"" + key + "\" must be [x, y]");
    return {numbers[0], numbers[1]};
}

Json Stats(Screen& screen) {
    return {{"errors", Log::ErrorCount()}, {"uncaught", Log::UncaughtCount()},
            {"nodes", Node::LiveCount()},  {"tweens", Tween::Count()},
            {"tasks", Tasks::Count()},     {"drawCalls", screen.CountDrawCalls()}};
}

/// What the answer holds beside "ok".
Json CarryOut(const Json& request, Screen& screen, const Session& session) {
    const auto action = Member<std::string>(request, "do");
    // The first four requests only look and run no frame. Those below read their members before
    // they touch the screen, so a missing one leaves the game as it was.
    if (action == "tree") return {{"nodes", Screen::Tree()}};
    if (action == "table") return TableReport();
    if (action == "store") return {{"values", Prefs::Values()}};
    if (action == "stats") return Stats(screen);

    if (action == "wait") {
        screen.Wait(Member<double>(request, "seconds"));
    } else if (action == "tap") {
        screen.Tap({Member<float>(request, "x"), Member<float>(request, "y")});
    } else if (action == "drag") {
        screen.Drag(Point(request, "from"), Point(request, "to"));
    } else if (action == "type") {
        screen.Type(Member<std::string>(request, "text"));
    } else if (action == "push") {
        session.Push().Deliver(Member<PushData>(request, "data"));
        // Gives the game a frame to act on the message before the answer goes out.
        screen.Frame();
    } else if (action == "shot") {
        screen.Shot(Member<std::string>(request, "file"));
    } else {
        throw std::runtime_error("unknown request \"" + action + "\"");
    }
    return Json::object();
}

}  // namespace

Json AnswerRequest(const std::string& line, Screen& screen, const Session& session) {
    try {
        Json answer = {{"ok", true}};
        // Merged over "ok", so no result may use that key itself.
        answer.update(CarryOut(ParseJson(line), screen, session));
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace tuppo
