/*
 * Sends analytics events for the game, either with free parameters or in two fixed shapes. The
 * part of the class that handles remote values reports its progress through `UploadFirebase` as
 * well.
 */
#include "services/analytics/FirebaseManager.h"

#include "engine/base/Log.h"
#include "services/util/ValueText.h"

namespace tuppo {

void FirebaseManager::UploadFirebase(const std::string& eventName, const Json& parameters) {
    std::string debugHelper = fmt::format("---------- {} ----------\n", eventName);
    AnalyticsParameters texts;
    // Builds the log text and the parameter list in one pass, so the log shows the same texts that
    // are sent. With null `parameters` the event goes out without any.
    for (const auto& [key, value] : parameters.items()) {
        const std::string text = ValueText(value);
        debugHelper += fmt::format("\"{0}\" : {1},\n", key, text);
        texts.push_back({key, text});
    }
    Analytics::Get().LogEvent(eventName, texts);
    Log::Debug(debugHelper);
}

void FirebaseManager::LogScreenView(const std::string& screenName) {
    Analytics::Get().LogEvent("screen_view", {{"screen_name", screenName}});
}

void FirebaseManager::LogSelectContent(const std::string& content) {
    Analytics::Get().LogEvent("select_content", {{"content", content}});
}

}  // namespace tuppo
