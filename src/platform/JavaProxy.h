#pragma once

#include <functional>
#include <map>
#include <utility>

#include "platform/JavaObject.h"

namespace tuppo {

/// An object of a named Java type whose methods are written in C++. Java may call it on any thread, so
/// all methods are defined before it is handed over.
class JavaProxy : public JavaObject {
public:
    explicit JavaProxy(std::string typeName) : typeName(std::move(typeName)) {}

    std::string TypeName() const override { return typeName; }
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override;

    /// The parameters and result of `body` are the method's Java signature; a call must match it exactly.
    template <class Body>
    void Define(const std::string& name, Body body) {
        Add(name, std::function(std::move(body)));
    }

private:
    struct Method {
        std::size_t arity;
        std::function<JavaValue(const JavaArguments&)> run;
    };

    template <class Result, class... Parameters>
    void Add(const std::string& name, std::function<Result(Parameters...)> body) {
        auto run = [name, body = std::move(body)](const JavaArguments& arguments) {
            return Apply(name, body, arguments, std::index_sequence_for<Parameters...>());
        };
        methods.emplace(name, Method{sizeof...(Parameters), std::move(run)});
    }

    template <class Result, class... Parameters, std::size_t... index>
    static JavaValue Apply([[maybe_unused]] std::string_view name,
                           const std::function<Result(Parameters...)>& body,
                           [[maybe_unused]] const JavaArguments& arguments, std::index_sequence<index...>) {
        if constexpr (std::is_void_v<Result>) {
            body(JavaCast<std::decay_t<Parameters>>(arguments[index], name)...);
            return {};
        } else {
            return body(JavaCast<std::decay_t<Parameters>>(arguments[index], name)...);
        }
    }

    const std::string typeName;
    /// Overloads differ in their number of parameters.
    std::multimap<std::string, Method, std::less<>> methods;
};

}  // namespace tuppo
