/*
 * Drives the game through its match screens and steps in between it and the test server. Answer,
 * Refuse, Hold, Release and Restore edit one map of scripts keyed by path ending. Serve records a
 * request for Sent, then looks it up in that map to choose between a scripted reply and the
 * server's own. The mutex guards both the map and the record.
 */
#include "journeys/pvp/MatchTest.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "services/net/NetRequest.h"

namespace tuppo {

MatchTest::~MatchTest() {
    // The interceptor points at this fixture, so it has to go before the members do. A test that
    // never started a session has nothing to clear.
    if (session && session->Server()) Server().SetInterceptor({});
}

void MatchTest::OpenMatchScreen() {
    GoHome();
    Intercept();
    Tap("ShowPvp");
    Wait(0.2);
}

void MatchTest::ClaimFreeTickets() {
    Tap("StartRandomMatch");
    Tap("GetFreeTicket");
    Wait(0.6);
}

void MatchTest::AwaitMatch() {
    // The count-down must be seen first: waiting only for its absence would succeed at once,
    // before the game screen is there.
    if (!WaitUntil([] { return FindVisible("countDownBG"); }) ||
        !WaitUntil([] { return !FindVisible("countDownBG"); }))
        throw std::runtime_error("no match began");
}

void MatchTest::GiveUp() {
    Tap("pvpSettingBtn");
    Tap("Giveup");
}

void MatchTest::AwaitResult(const std::string& popup, double seconds) {
    // Looking at every frame of a long match would take most of the test's time.
    for (; seconds > 0 && !IsOpen(popup); seconds -= 0.25) Wait(0.25);
    if (!IsOpen(popup)) throw std::runtime_error(popup + " did not open");
    Wait(1.5);
    if (IsAdOpen()) CloseInterstitial();
}

void MatchTest::Answer(const std::string& pathEnd, const Json& payload) {
    Change(pathEnd, [&](Script& script) { script.reply = Json{{"c", 0}, {"d", payload}}; });
}

void MatchTest::Refuse(const std::string& pathEnd, int code) {
    Change(pathEnd, [&](Script& script) { script.reply = Json{{"c", code}}; });
}

void MatchTest::Hold(const std::string& pathEnd) {
    Change(pathEnd, [](Script& script) { script.held = true; });
    // Looks the scripts up anew at each call, so one predicate covers several held paths, and a
    // path stops matching once Release clears its flag.
    screen.heldBack = [this](std::string_view url) {
        const std::scoped_lock lock(mutex);
        return std::ranges::any_of(
            scripts, [&](const auto& entry) { return entry.second.held && url.ends_with(entry.first); });
    };
}

void MatchTest::Release(const std::string& pathEnd) {
    AwaitNetwork([this] { return Server().HeldReplyCount() > 0; });
    Change(pathEnd, [](Script& script) { script.held = false; });

    // The transport logs each reply as it arrives.
    const std::string arrival = pathEnd + "\n rest param";
    // Counted before the release: with 2 arrivals logged and 1 reply held, the wait ends at 3. The
    // held count is not split by path, so no other path may have a reply held at the same time.
    const int due = CountLogged(arrival) + Server().HeldReplyCount();
    Server().ReleaseHeldReplies();
    AwaitNetwork([&] { return CountLogged(arrival) >= due; });
}

void MatchTest::Restore(const std::string& pathEnd) {
    Change(pathEnd, [](Script& script) { script = {}; });
}

std::vector<Json> MatchTest::Sent(std::string_view pathEnd) {
    const std::scoped_lock lock(mutex);
    std::vector<Json> bodies;
    for (const standins::ServerRequest& request : requests) {
        if (request.path.ends_with(pathEnd)) bodies.push_back(Json::parse(request.body));
    }
    return bodies;
}

std::string MatchTest::SpriteOf(std::string_view name) {
    return Handle(FindVisible(name))->Get<Image>().GetSprite().Name();
}

std::string MatchTest::PlayerId() {
    return NetRequest::unionId();
}

void MatchTest::Change(const std::string& pathEnd, const std::function<void(Script&)>& change) {
    StartSession();
    Intercept();
    const std::scoped_lock lock(mutex);
    change(scripts[pathEnd]);
}

void MatchTest::Intercept() {
    // Reads session without a null check, so callers start the game or a session first.
    if (session->Server()) Server().SetInterceptor(std::bind_front(&MatchTest::Serve, this));
}

standins::ServerReply MatchTest::Serve(const standins::ServerRequest& request,
                                       const std::function<standins::ServerReply()>& answer) {
    const std::scoped_lock lock(mutex);
    requests.push_back(request);
    // The first match in key order wins: with scripts for "/a/x" and "/x", a request ending in
    // "/a/x" gets the former.
    for (const auto& [pathEnd, script] : scripts) {
        if (!request.path.ends_with(pathEnd)) continue;
        standins::ServerReply reply =
            script.reply ? standins::ServerReply{.body = JsonText(*script.reply)} : answer();
        reply.held = script.held;
        return reply;
    }
    return answer();
}

}  // namespace tuppo
