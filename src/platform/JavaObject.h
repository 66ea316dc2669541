#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace tuppo {

class JavaObject;

/// Java's references and strings, either of which may be null.
using JavaRef = std::shared_ptr<JavaObject>;
using JavaString = std::optional<std::string>;
/// An argument or a result. The first alternative is the result of a void method.
using JavaValue = std::variant<std::monostate, bool, int, float, double, JavaString, JavaRef>;
using JavaArguments = std::vector<JavaValue>;

/// An exception on the Java side, or a call that fits no method there.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The class is not part of this build's Java side.
class JavaClassNotFound : public JavaError {
public:
    using JavaError::JavaError;
};

/// The value as a T, with no widening; a null string read as std::string is empty. Throws JavaError,
/// naming `method`, for a value of another type.
template <class T>
T JavaCast(const JavaValue& value, std::string_view method) {
    if constexpr (std::is_void_v<T>) {
        JavaCast<std::monostate>(value, method);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return JavaCast<JavaString>(value, method).value_or("");
    } else {
        if (const T* held = std::get_if<T>(&value)) return *held;
        throw JavaError("wrong type in a call of the Java method " + std::string(method));
    }
}

/// An object that both sides of the Java bridge can call by method name.
class JavaObject {
public:
    JavaObject() = default;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;
    virtual ~JavaObject() = default;

    /// The full name of the object's class or, for a proxy, of its interface.
    virtual std::string TypeName() const = 0;
    /// Runs the method on the calling thread. Throws JavaError.
    virtual JavaValue Invoke(std::string_view method, const JavaArguments& arguments) = 0;

    template <class Result = void, class... Arguments>
    Result Call(std::string_view method, const Arguments&... arguments) {
        return JavaCast<Result>(Invoke(method, {JavaValue(arguments)...}), method);
    }
};

}  // namespace tuppo
