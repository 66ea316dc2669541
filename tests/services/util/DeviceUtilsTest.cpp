/*
 * Checks where the device's advertising id comes from: the Java service answers with an info
 * object, and the device's own id takes over when the service gives nothing usable. The first test
 * uses the service that the fixture provides, the second installs a scripted one whose answer it
 * changes between reads.
 */
#include "services/util/DeviceUtils.h"

#include "platform/Device.h"
#include "platform/JavaProxy.h"
#include "standins/adsdk/LocalJavaBridge.h"
#include "support/game/GameTest.h"

namespace tuppo {

namespace {

using DeviceUtilsTest = SessionTest;

/// An advertising-id service that answers as the test says.
struct ScriptedJava : standins::LocalJavaBridge {
    ScriptedJava() : LocalJavaBridge({}) {}
    JavaValue InvokeStatic(std::string_view, std::string_view, const JavaArguments&) override {
        return answer();
    }

    // Must be set before the first call, since calling an empty std::function throws.
    std::function<JavaRef()> answer;
};

// The id may be std::nullopt, for a Java null. Tracking is always reported as limited, so a test
// that gets the id back shows that the limit doesn't withhold it.
JavaRef Info(JavaString id) {
    const auto info = std::make_shared<JavaProxy>("Info");
    info->Define("getId", [id] { return id; });
    info->Define("isLimitAdTrackingEnabled", [] { return true; });
    return info;
}

TEST_F(DeviceUtilsTest, TheServiceIsAskedUntilAnIdIsKept) {
    const std::string id = DeviceUtils::GetAdvertiserId();
    EXPECT_NE(id, Device::Get().UniqueId());
    EXPECT_EQ(DeviceUtils::GetAdvertiserId(), id);
    DeviceUtils::RequestAdvertiserId();
    screen.Frame();
    EXPECT_EQ(DeviceUtils::GetAdvertiserId(), id);
    // Three reads and one request leave only two such lines, so not every one of them asks the
    // service and logs its answer.
    EXPECT_EQ(CountLogged("GetAdvertiserId id:" + id + ",isLimit:False"), 2);
}

TEST_F(DeviceUtilsTest, WithoutAnAdvertisingIdTheDevicesIdServes) {
    auto& java = JavaBridge::Install<ScriptedJava>();
    java.answer = [] { return Info("limited"); };
    EXPECT_EQ(DeviceUtils::GetAdvertiserId(), "limited");

    // An empty id, a null id, no info object at all, and a service that throws.
    const std::function<JavaRef()> failures[] = {
        [] { return Info(""); },
        [] { return Info(std::nullopt); },
        [] { return JavaRef(); },
        []() -> JavaRef { throw JavaError("the service is not running"); },
    };
    // "limited" was accepted just before, yet each failure gives the device's id. So a plain read
    // keeps nothing for the next one.
    for (const auto& failure : failures) {
        java.answer = failure;
        EXPECT_EQ(DeviceUtils::GetAdvertiserId(), Device::Get().UniqueId());
    }
}

}  // namespace

}  // namespace tuppo
