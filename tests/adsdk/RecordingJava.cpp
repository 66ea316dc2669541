/*
 * Stands in for the Java side of the ad bridge. Static calls and calls on its objects meet in
 * Answer, which notes the call and makes up a reply from the method's name. Describing a noted
 * call's arguments also registers the objects among them as listeners, which is how Fire finds
 * them later.
 */
#include "adsdk/RecordingJava.h"

#include <fmt/format.h>

#include <thread>

#include "engine/base/Log.h"

namespace tuppo {

class RecordingJava::Object : public JavaObject {
public:
    explicit Object(RecordingJava& java) : java(java) {}

    std::string TypeName() const override { return "object"; }
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override {
        return java.Answer(method, arguments);
    }

private:
    // A plain reference, so no object may be used after its RecordingJava is gone.
    RecordingJava& java;
};

JavaValue RecordingJava::InvokeStatic(std::string_view className, std::string_view method,
                                      const JavaArguments& arguments) {
    // Both failure modes return before Answer, so such calls are not noted.
    if (sdk == Sdk::NoClasses) throw JavaClassNotFound(std::string(className));
    if (sdk == Sdk::NullInstances && method == "getInstance") return JavaRef();
    return Answer(method, arguments);
}

JavaRef RecordingJava::AnyObject() {
    return std::make_shared<Object>(*this);
}

JavaValue RecordingJava::Fire(const std::string& listener, std::string_view method,
                              const JavaArguments& arguments) {
    JavaValue result;
    // The join makes it fine to capture locals by reference. The result stays empty unless Invoke
    // returns.
    std::thread([&] { Guarded([&] { result = listeners.at(listener)->Invoke(method, arguments); }); }).join();
    return result;
}

JavaValue RecordingJava::Answer(std::string_view method, const JavaArguments& arguments) {
    // Getters skip Describe too, so a listener passed to one is not registered.
    if (!method.starts_with("get")) {
        std::vector<std::string> texts;
        for (const JavaValue& argument : arguments) texts.push_back(Describe(argument));
        calls.push_back(fmt::format("{}({})", method, fmt::join(texts, ", ")));
    }
    // Looked up after noting, so an overridden method still appears among the calls.
    if (const auto found = answers.find(method); found != answers.end()) return found->second;
    if (method.starts_with("is")) return true;
    // The special getters must precede the general "get" rule, which would answer "getCode" with
    // its own name.
    if (method == "getCode") return 0;
    if (method == "getRating") return 4.5F;
    if (method == "doubleValue") return 0.25;
    if (method == "getInstance" || method == "getPromoAd" || method == "getRevenue" ||
        method.ends_with("Handler"))
        return AnyObject();
    if (method.starts_with("get") || method == "adInfo") return std::string(method);
    return {};
}

std::string RecordingJava::Describe(const JavaValue& argument) {
    if (const auto* object = std::get_if<JavaRef>(&argument)) {
        if (!*object) return "null";
        const std::string type = (*object)->TypeName();
        // "a.b.Listener" becomes "Listener". Without a dot, npos + 1 wraps to 0 and the whole name
        // stays.
        const std::string name = type.substr(type.rfind('.') + 1);
        listeners[name] = *object;
        return name;
    }
    if (const auto* text = std::get_if<JavaString>(&argument)) return text->value_or("null");
    if (const auto* flag = std::get_if<bool>(&argument)) return fmt::to_string(*flag);
    // Any other kind of value makes std::get throw.
    return fmt::to_string(std::get<float>(argument));
}

}  // namespace tuppo
