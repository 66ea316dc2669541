#pragma once

#include <string>
#include <string_view>

#include "platform/JavaObject.h"

namespace tuppo::standins {

/// The full name of a class of the ad SDK's plugin package, or of its entity package.
std::string PluginClass(std::string_view name);
std::string EntityClass(std::string_view name);

/// Throws JavaError unless the object is there and of that class or interface.
void ExpectType(const JavaRef& object, const std::string& typeName);

/// A listener that the game handed to the Java side. All listeners are called on threads other than the
/// game's, one call at a time and in the order of the notifications.
class JavaListener {
public:
    /// Nobody: notifications go nowhere.
    JavaListener() = default;
    /// Throws JavaError unless `proxy` implements that interface of the plugin package.
    JavaListener(JavaRef proxy, std::string_view interfaceName);

    template <class... Arguments>
    void Notify(std::string method, const Arguments&... arguments) const {
        Post(std::move(method), {JavaValue(arguments)...});
    }

    /// Calls one of the listener's getters at once.
    template <class Result>
    Result Ask(std::string_view getter) const {
        return proxy->Call<Result>(getter);
    }

private:
    void Post(std::string method, JavaArguments arguments) const;

    JavaRef proxy;
};

}  // namespace tuppo::standins
