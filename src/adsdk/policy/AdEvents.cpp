/*
 * Builds one common parameter set for the opportunity and show events and sends it to Firebase, so
 * the two can be compared field by field.
 */
#include "adsdk/policy/AdEvents.h"

#include "services/analytics/FirebaseManager.h"

namespace tuppo {

namespace {

void Upload(const char* eventName, AdFormat format, const std::string& placementId,
            std::optional<bool> ready) {
    Json parameters = Json::object();
    // Left out when readiness is unknown, since a 0 would claim that no ad was ready.
    if (ready) parameters["ad_ready"] = *ready ? 1 : 0;
    parameters["scene"] = "scene_game";
    parameters["level_id"] = 1;
    parameters["pl_id"] = placementId;
    // The enum's number is what is sent, 4 for a banner, so renumbering AdFormat changes the
    // reported data.
    parameters["format"] = static_cast<int>(format);
    FirebaseManager::Instance().UploadFirebase(eventName, parameters);
}

}  // namespace

void AdEvents::LogOpportunity(AdFormat format, const std::string& placementId, bool ready) {
    Upload("int_opportunity", format, placementId, ready);
}

void AdEvents::LogShow(AdFormat format, const std::string& placementId, std::optional<bool> ready) {
    Upload("int_ad_show", format, placementId, ready);
}

}  // namespace tuppo
