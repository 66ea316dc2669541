/*
 * Prefixes the SDK's messages and passes them to the engine's log while the client's debug flag is
 * set; also turns the floats of a value map into text.
 */
#include "adsdk/ZubUtil.h"

#include "adsdk/ZubTerSDKKelvoPluginClient.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace tuppo::ZubSDK {

namespace {

void Write(LogType type, std::string_view message) {
    if (ZubTerSDKKelvoPluginClient::debug())
        Log::Write(type, fmt::format("[Kelvo_ZubTeraSDK]: {0}", message));
}

}  // namespace

void ZubUtil::Log(std::string_view message) {
    Write(LogType::Log, message);
}

void ZubUtil::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}

void ZubUtil::LogError(std::string_view message) {
    Write(LogType::Error, message);
}

bool ZubUtil::LogAnswer(std::string_view label, bool answer) {
    Log(std::string(label) + BoolText(answer));
    return answer;
}

void ZubUtil::FloatsToText(ValueMap& values) {
    for (auto& [key, value] : values) {
        // Doubles, ints and the rest keep their type. The text is finished before the assignment
        // destroys the float that number points to.
        if (const float* number = std::get_if<float>(&value)) value = fmt::to_string(*number);
    }
}

}  // namespace tuppo::ZubSDK
