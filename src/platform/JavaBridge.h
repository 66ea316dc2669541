#pragma once

#include "platform/JavaObject.h"
#include "platform/Service.h"

namespace tuppo {

/// The way into an Android phone's Java side. Class names are given in full, package included.
///
/// A JavaProxy passed as an argument arrives as an implementation of its interface. Every call throws
/// JavaClassNotFound for an unknown class and JavaError for any other failure.
class JavaBridge : public Service<JavaBridge> {
public:
    virtual JavaValue InvokeStatic(std::string_view className, std::string_view method,
                                   const JavaArguments& arguments) = 0;
    /// Makes an object with the class's constructor that takes no arguments.
    virtual JavaRef NewObject(std::string_view className) = 0;
    /// The Android activity that the game runs in.
    virtual JavaRef CurrentActivity() = 0;

    template <class Result = void, class... Arguments>
    Result CallStatic(std::string_view className, std::string_view method, const Arguments&... arguments) {
        return JavaCast<Result>(InvokeStatic(className, method, {JavaValue(arguments)...}), method);
    }
};

}  // namespace tuppo
