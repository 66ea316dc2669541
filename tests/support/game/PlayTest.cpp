/*
 * Drives the game screen from home into a level and controls how the server answers meanwhile. The
 * Start methods fix the deal, tap and then wait in AwaitLevel; winning and losing are left to the
 * player. FailRequests, HoldReplies and ReleaseReplies all set the server's one interceptor, so
 * the latest call replaces the earlier ones.
 */
#include "support/game/PlayTest.h"

#include "engine/net/Http.h"

namespace tuppo {

using standins::ServerReply;
using standins::ServerRequest;

PlayTest::PlayTest() {
    scenario.server.blindBoxParty.reset();
}

void PlayTest::TearDown() {
    if (!session || !session->Server()) return;
    for (const auto& request : Server().RequestLog())
        EXPECT_EQ(request.code, 0) << request.path << ": " << request.reason;
}

void PlayTest::FixDeal() {
    // Seeded right before the tap that opens a level, so that nothing drawn earlier shifts the
    // deal.
    Random::SeedAll(1);
}

void PlayTest::StartDaily() {
    FixDeal();
    Tap("ShowChallenge");
    AwaitLevel(0);
}

void PlayTest::StartCrazyThird() {
    FixDeal();
    Tap("ShowCrazyChallenge");
    AwaitLevel(kCrazyThirdLevel);
}

void PlayTest::ReachSecondLevel() {
    StartDaily();
    if (!player.Win()) throw std::runtime_error("the first level was not won");
    AwaitLevel(1);
}

void PlayTest::AwaitLevel(int index) {
    // The null check comes first, as Table() dereferences the live table. The index keeps the
    // level just won from passing for the next one.
    const auto ready = [index] {
        return GameTable::Live() && Level().level == index && Table().GetState() == GameTable::State::Playing;
    };
    if (!WaitUntil(ready)) throw std::runtime_error(fmt::format("level {} did not begin", index));
    Wait(0.5);
}

void PlayTest::LoseForGood() {
    if (!player.Lose()) throw std::runtime_error("the level was not lost");
    Tap("cancleBtn");
    Wait(0.6);
}

void PlayTest::OpenGiveUpDialog() {
    Tap("OnClickSetting");
    Tap("Giveup");
    Wait(0.6);
}

bool PlayTest::IsHome() {
    return FindVisible("HomePanel(Clone)") && !FindVisible("GameMain(Clone)");
}

std::vector<Json> PlayTest::Sent(std::string_view pathEnd) const {
    std::vector<Json> bodies;
    for (const auto& request : Server().RequestLog()) {
        if (request.path.ends_with(pathEnd)) bodies.push_back(ParseJson(request.body));
    }
    return bodies;
}

void PlayTest::FailRequests(const std::string& pathEnd) {
    AllowError(pathEnd);
    Server().SetInterceptor([pathEnd](const ServerRequest& request, const auto& answer) {
        // A matching request returns without calling answer, which would produce the server's own
        // reply.
        return request.path.ends_with(pathEnd) ? ServerReply{.status = 500} : answer();
    });
}

void PlayTest::HoldReplies(const std::string& pathEnd) {
    screen.heldBack = [pathEnd](std::string_view url) { return url.ends_with(pathEnd); };
    Server().SetInterceptor([pathEnd](const ServerRequest& request, const auto& answer) {
        // The request is answered at once and only its reply is marked as held.
        ServerReply reply = answer();
        reply.held = request.path.ends_with(pathEnd);
        return reply;
    });
}

void PlayTest::ReleaseReplies() {
    // The held request may still be on its way to the server, and its reply must have come before the test
    // looks.
    constexpr int kFramesAfter = 30;
    AwaitNetwork([this] { return Server().HeldReplyCount() > 0; });
    // Both filters go before the release, so that requests sent from here on are not held in their
    // turn.
    screen.heldBack = {};
    Server().SetInterceptor({});
    Server().ReleaseHeldReplies();
    AwaitNetwork([] { return Http::PendingCount() == 0; });
    for (int frame = 0; frame < kFramesAfter; ++frame) screen.Frame();
}

}  // namespace tuppo
