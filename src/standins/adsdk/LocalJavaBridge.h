#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/JavaBridge.h"
#include "platform/JavaProxy.h"
#include "standins/Scenario.h"

namespace tuppo::standins {

class AdNetwork;

/// A phone's Java side, holding an ad SDK that shows sample ads and the advertising-id service.
///
/// It is strict: an unknown class or method, or an argument of another type than the method's, throws.
/// The ad SDK takes its calls on the main thread and answers on others.
class LocalJavaBridge : public JavaBridge {
public:
    explicit LocalJavaBridge(const AdsScenario& scenario);

    /// May be changed while the game runs.
    AdsScenario& Ads();

    JavaValue InvokeStatic(std::string_view className, std::string_view method,
                           const JavaArguments& arguments) override;
    JavaRef NewObject(std::string_view className) override;
    JavaRef CurrentActivity() override { return activity; }

private:
    /// The object that answers the class's static methods.
    JavaProxy& AddClass(const std::string& className);
    void AddSingleton(const JavaRef& instance);
    void AddTestSuite();
    void AddAdvertisingIdClient();

    const std::shared_ptr<AdNetwork> network;
    const JavaRef activity;
    std::map<std::string, JavaProxy, std::less<>> classes;
};

}  // namespace tuppo::standins
