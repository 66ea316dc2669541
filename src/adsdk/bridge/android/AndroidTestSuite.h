#pragma once

#include "adsdk/Clients.h"
#include "adsdk/bridge/android/Utils.h"

namespace tuppo::ZubSDK::Android {

/// The Android bridge of the SDK's test suite.
class AndroidTestSuite final : public ITestSuite {
public:
    AndroidTestSuite() { Utils::CallStaticIfPresent(Utils::kTestSuiteClass, "registerBroadcaster"); }

    void StartTestSuite() override { Utils::CallStaticIfPresent(Utils::kTestSuiteClass, "startTestSuite"); }
};

}  // namespace tuppo::ZubSDK::Android
