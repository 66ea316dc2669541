/*
 * Stands in for the Java side by mapping class names to proxies whose methods are C++ closures.
 * The constructor fills that map, and static calls are then looked up by class here and by method
 * in the proxy. The singletons and the test suite share one ad network, so an ad loaded through
 * one object is seen by the others. New entities bypass the map and come from the sample beans.
 */
#include "standins/adsdk/LocalJavaBridge.h"

#include <fmt/format.h>

#include "standins/adsdk/AudioObject.h"
#include "standins/adsdk/CentralObject.h"
#include "standins/adsdk/JavaBean.h"
#include "standins/adsdk/PromoObject.h"
#include "standins/adsdk/SampleReport.h"
#include "standins/device/KeptId.h"

namespace tuppo::standins {

namespace {

constexpr const char* kActivityClass = "android.app.Activity";
constexpr const char* kAdvertisingIdClient = "com.google.android.gms.ads.identifier.AdvertisingIdClient";

[[noreturn]] void ThrowUnknown(std::string_view className) {
    throw JavaClassNotFound("no Java class " + std::string(className));
}

}  // namespace

LocalJavaBridge::LocalJavaBridge(const AdsScenario& scenario)
    : network(std::make_shared<AdNetwork>(scenario)), activity(std::make_shared<JavaProxy>(kActivityClass)) {
    AddSingleton(std::make_shared<CentralObject>(network));
    AddSingleton(std::make_shared<AudioObject>(network));
    AddSingleton(std::make_shared<PromoObject>(network));
    // The sample audio ad streams nothing, so it has no use for the configuration.
    AddClass(PluginClass("TritonConfigManager"))
        .Define("setConfig", [](const std::string&, const std::string&, const JavaString&) {});
    AddTestSuite();
    AddAdvertisingIdClient();
}

AdsScenario& LocalJavaBridge::Ads() {
    return network->scenario;
}

JavaValue LocalJavaBridge::InvokeStatic(std::string_view className, std::string_view method,
                                        const JavaArguments& arguments) {
    const auto found = classes.find(className);
    if (found == classes.end()) ThrowUnknown(className);
    return found->second.Invoke(method, arguments);
}

// A null placement asks for the blank bean that a Java constructor would leave. Other entity
// classes cannot be made this way and throw.
JavaRef LocalJavaBridge::NewObject(std::string_view className) {
    if (className == EntityClass("VejdNative")) return JavaBean::Native(std::nullopt);
    if (className == EntityClass("VejdVideo")) return JavaBean::Video(std::nullopt);
    ThrowUnknown(className);
}

JavaProxy& LocalJavaBridge::AddClass(const std::string& className) {
    // A class that is already there is returned as it is, so later definitions add to it. Map
    // entries do not move, so the reference outlasts further additions.
    return classes.try_emplace(className, className).first->second;
}

void LocalJavaBridge::AddSingleton(const JavaRef& instance) {
    // The closure shares ownership, so the singleton lives as long as its entry and each call
    // returns the same object.
    AddClass(instance->TypeName()).Define("getInstance", [instance] { return instance; });
}

void LocalJavaBridge::AddTestSuite() {
    JavaProxy& starter = AddClass(PluginClass("TestSuiteStarter"));
    starter.Define("registerBroadcaster", [] {});
    // The closure is kept in a member of this bridge, which is why it may hold a bare this.
    starter.Define("startTestSuite", [this] {
        SampleReport& report = SampleReport::Open("SampleAd/TestSuiteTitle");
        report.AddTermRow("SampleAd/Started", network->HasStarted());
        // Readiness is read once per row; an ad that loads later does not change an open report.
        for (const AdPlacement& placement : network->Placements())
            report.AddRow(placement.format + ": " + placement.id, network->IsReady(placement));
    });
}

void LocalJavaBridge::AddAdvertisingIdClient() {
    AddClass(kAdvertisingIdClient).Define("getAdvertisingIdInfo", [](const JavaRef& context) {
        // Null is refused here too, since its type name reads as "null".
        ExpectType(context, kActivityClass);
        // Java names a nested class with a dollar sign, hence "$Info".
        const auto info = std::make_shared<JavaProxy>(fmt::format("{}$Info", kAdvertisingIdClient));
        info->Define("getId", [] { return KeptId("advertising-id"); });
        info->Define("isLimitAdTrackingEnabled", [] { return false; });
        return JavaRef(info);
    });
}

}  // namespace tuppo::standins
