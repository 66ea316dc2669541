/*
 * Logs an event and forwards it to FirebaseManager, which turns the values into text and sends
 * them.
 */
#include "services/analytics/FireBaseEventHelper.h"

#include "engine/base/Log.h"
#include "services/analytics/FirebaseManager.h"
#include "services/util/ValueText.h"

namespace tuppo {

void FireBaseEventHelper::Track(const std::string& eventName, const Json& parameters) {
    Log::Debug("FireBaseEventHelper eventName:{}{}", eventName, ValueText(parameters));
    FirebaseManager::Instance().UploadFirebase(eventName, parameters);
}

}  // namespace tuppo
