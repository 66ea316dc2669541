#pragma once

#include <memory>

#include "adsdk/Clients.h"

namespace tuppo::ZubSDK {

/// The facade of the SDK's test suite.
class ZubTestSuite {
public:
    static void Init();
    /// Does nothing before Init.
    static void StartTestSuite();

private:
    static inline std::unique_ptr<ITestSuite> client;
};

}  // namespace tuppo::ZubSDK
