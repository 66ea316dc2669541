#pragma once

#include "app/Session.h"
#include "standins/server/StandInServer.h"
#include "support/engine/EngineTest.h"

namespace tuppo {

/// A test of the game among its stand-ins, started as the program starts it.
///
/// Change `scenario` and `options`, and store what the player should already have, before starting.
class GameTest : public EngineTest {
protected:
    GameTest();

    /// The stand-ins and the server, with an empty stage.
    void StartSession();
    /// The same, and the first scene.
    void Launch();
    enum class Dialogs { Dismiss, Keep };
    /// Launches, and waits until home is there and its first requests are answered. The poster, a promotion
    /// and the day's dialog are closed by taps unless they are to be kept. Throws when home does not come.
    void GoHome(Dialogs dialogs = Dialogs::Dismiss);

    standins::StandInServer& Server() const { return *session->Server(); }
    /// Requests and replies travel in real time while the virtual clock stands still: hands out the replies
    /// that have come until `arrived` holds. Throws after a few seconds of real time.
    static void AwaitNetwork(const std::function<bool()>& arrived);

    /// The names of the analytics events sent so far, in order.
    static std::vector<std::string> EventNames();
    /// The parameters of each analytics event of that name: an object, or null for none.
    static std::vector<Json> Events(std::string_view name);

    /// How the ad SDK behaves from now on.
    static standins::AdsScenario& Ads();
    /// Whether a video or an interstitial covers the game.
    static bool IsAdOpen();
    // Each plays out the open ad, and returns when the game has heard of its close. Throws without one.
    void WatchVideo();
    void CloseVideoEarly();
    void CloseInterstitial();

    Options options;
    standins::Scenario scenario = standins::LoadScenario("default");
    std::optional<Session> session;
};

/// A GameTest whose session has started, for tests that need nothing stored or changed before.
class SessionTest : public GameTest {
protected:
    void SetUp() override { StartSession(); }
};

}  // namespace tuppo
