#pragma once

#include <string>

#include "engine/base/Json.h"
#include "engine/base/Singleton.h"
#include "platform/Analytics.h"

namespace tuppo {

/// Sends analytics events, and brings the remote ad switches into Constant. Main thread.
class FirebaseManager : public Singleton<FirebaseManager> {
public:
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    /// Registers the remote defaults and checks the service's dependencies. When they are there, it starts
    /// the ads, fetches the remote values and activates them. Called once a run.
    void Init();

    /// `parameters` is an object, or null. Every value is sent as text.
    void UploadFirebase(const std::string& eventName, const Json& parameters = nullptr);
    void LogScreenView(const std::string& screenName);
    void LogSelectContent(const std::string& content);

private:
    void InitRemoteConfig();
    void InitFirebase();
    void FetchRemoteConfigData();
    void OnFetched(bool succeeded);
    void OnActivated(bool succeeded, bool wasReset);
};

}  // namespace tuppo
