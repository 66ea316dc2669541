#pragma once

#include <memory>

#include "app/Options.h"
#include "standins/Scenario.h"

namespace tuppo {

namespace standins {
class LocalPushMessaging;
class StandInServer;
}  // namespace standins

/// One run of the game, however it is shown: its settings, its store and the stand-ins around it.
class Session {
public:
    /// Throws, with one clear line, for a settings file that cannot be used.
    Session(const Options& options, const standins::Scenario& scenario);
    /// Quits the game in good order.
    ~Session();

    /// Gives large blocks, such as decoded pictures, back to the system when they are freed. Every program
    /// that runs the game calls it first, before any picture is decoded.
    static void TuneAllocator();

    static constexpr const char* kFirstScene = "LoadingScene";
    /// Opens the first scene. The canvas must have its size.
    static void Start();

    /// Null when the settings name another server.
    standins::StandInServer* Server() const { return server.get(); }
    standins::LocalPushMessaging& Push() const { return *push; }

private:
    void InstallStandIns(const Options& options, const standins::Scenario& scenario);

    std::unique_ptr<standins::StandInServer> server;
    standins::LocalPushMessaging* push = nullptr;
};

}  // namespace tuppo
