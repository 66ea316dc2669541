#pragma once

#include <string>

#include "engine/base/Task.h"
#include "platform/Analytics.h"

namespace tuppo {

/// The analytics events of the promotions, whose parameters keep their types, and the one user property.
class FirebaseLog {
public:
    static constexpr int REQUEST_START = -1;
    static constexpr int REQUEST_SUCCESS = 1;
    static constexpr int REQUEST_FAILED = 0;
    static constexpr const char* CLOSE_TYPR_NORMAL_DESTORY = "normal_destroy";
    static constexpr const char* CLOSE_TYPR_APPLICATION_QUIT = "application_quit";

    static FirebaseLog& GetInstance();

    /// Sets the installation id as a user property, once the service has named it.
    static Task InitUserProperty();

    static void LogActiveRequest(int result, const std::string& activeIds, const std::string& errorMsg);
    static void LogReviceFCMMessange(const std::string& activeId);
    static void LogActiveShowStart(const std::string& activeId, bool showEnable, bool isShowing,
                                   const std::string& showFrom);
    static void LogActiveBtnClick(const std::string& activeId);
    static void LogActiveShow(const std::string& activeId, bool autoShow, const std::string& showFrom);
    static void LogActiveClose(const std::string& activeId, const std::string& errorMsg);
    /// Adds the promotion SDK's version and the app's id to the parameters.
    static void LogEvent(const std::string& eventName, AnalyticsParameters parameters);
};

}  // namespace tuppo
