/*
 * Builds the Android test suite bridge in Init and forwards later start calls to it.
 */
#include "adsdk/ZubTestSuite.h"

#include "adsdk/bridge/android/AndroidTestSuite.h"

namespace tuppo::ZubSDK {

void ZubTestSuite::Init() {
    client = std::make_unique<Android::AndroidTestSuite>();
}

void ZubTestSuite::StartTestSuite() {
    if (client) client->StartTestSuite();
}

}  // namespace tuppo::ZubSDK
