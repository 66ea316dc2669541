#pragma once

#include <string>

#include "engine/base/Json.h"
#include "engine/base/Singleton.h"

namespace tuppo {

/// The game's calls to the social network's SDK. Main thread.
class FaceBookSDKHelper : public Singleton<FaceBookSDKHelper> {
public:
    void InitFB();
    static void Track(const std::string& eventName, const Json& parameters = nullptr);
};

}  // namespace tuppo
