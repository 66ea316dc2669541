#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/JavaBridge.h"

namespace tuppo {

/// A Java side that accepts any call, notes it, and lets a test play the listeners that it was given.
/// A getter of a text answers with its own name.
class RecordingJava : public JavaBridge {
public:
    enum class Sdk { Present, NullInstances, NoClasses };

    JavaValue InvokeStatic(std::string_view className, std::string_view method,
                           const JavaArguments& arguments) override;
    JavaRef NewObject(std::string_view) override { return AnyObject(); }
    JavaRef CurrentActivity() override { return AnyObject(); }

    JavaRef AnyObject();
    /// The calls since the last time, getters left out, as "method(argument, ...)".
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    /// Calls the latest listener of that interface on another thread, and waits for it.
    JavaValue Fire(const std::string& listener, std::string_view method, const JavaArguments& arguments = {});

    Sdk sdk = Sdk::Present;
    /// The answers that differ from the usual ones, by method.
    std::map<std::string, JavaValue, std::less<>> answers;
    /// By the interface's name without its package.
    std::map<std::string, JavaRef> listeners;

private:
    class Object;

    JavaValue Answer(std::string_view method, const JavaArguments& arguments);
    std::string Describe(const JavaValue& argument);

    std::vector<std::string> calls;
};

}  // namespace tuppo
