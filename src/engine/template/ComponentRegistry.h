#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/Node.h"

/// Lets templates name a component as a `script`, and the listed methods of it as handlers. It stands in
/// the component's source file, inside the namespace:
///
///     REGISTER_COMPONENT(HomePanel, ShowSetting, ShowMyCard)
#define REGISTER_COMPONENT(Type, ...)                                                                 \
    [[maybe_unused]] static const bool registered##Type = ::tuppo::ComponentRegistry::Register<Type>( \
        #Type, #__VA_ARGS__, {__VA_OPT__(TUPPO_RESCAN(TUPPO_HANDLERS(Type, __VA_ARGS__)))});

// The preprocessor has no loops: each scan of the text unrolls one more handler, and this makes 64 scans.
#define TUPPO_HANDLERS(Type, Method, ...) \
    [](Type& self) { self.Method(); }, __VA_OPT__(TUPPO_HANDLERS_AGAIN TUPPO_PARENTHESES(Type, __VA_ARGS__))
#define TUPPO_HANDLERS_AGAIN() TUPPO_HANDLERS
#define TUPPO_PARENTHESES ()
#define TUPPO_RESCAN(...) TUPPO_RESCAN16(TUPPO_RESCAN16(TUPPO_RESCAN16(TUPPO_RESCAN16(__VA_ARGS__))))
#define TUPPO_RESCAN16(...) TUPPO_RESCAN4(TUPPO_RESCAN4(TUPPO_RESCAN4(TUPPO_RESCAN4(__VA_ARGS__))))
#define TUPPO_RESCAN4(...) TUPPO_RESCAN1(TUPPO_RESCAN1(TUPPO_RESCAN1(TUPPO_RESCAN1(__VA_ARGS__))))
#define TUPPO_RESCAN1(...) __VA_ARGS__

namespace tuppo {

/// Knows the components and handlers that templates may name.
class ComponentRegistry {
public:
    /// Null for an unknown name.
    static std::unique_ptr<Component> Make(std::string_view name);
    /// Bound to the nearest component at or above `node` that has it; empty when none does.
    static std::function<void()> FindHandler(const Node& node, std::string_view name);

    /// For REGISTER_COMPONENT.
    template <class T>
    static bool Register(std::string_view name, std::string_view handlerNames,
                         std::initializer_list<void (*)(T&)> methods) {
        std::vector<Handler> handlers;
        for (const auto method : methods)
            handlers.push_back([method](Component& self) { method(static_cast<T&>(self)); });
        Add(
            name, typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            handlerNames, handlers);
        return true;
    }

private:
    using Factory = std::unique_ptr<Component> (*)();
    using Handler = std::function<void(Component&)>;
    struct Tables;

    static Tables& TheTables();
    static void Add(std::string_view name, std::type_index type, Factory factory,
                    std::string_view handlerNames, const std::vector<Handler>& handlers);
};

}  // namespace tuppo
