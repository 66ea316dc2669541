/*
 * Maps component names to factories, and pairs of component type and method name to handlers.
 * Static initializers fill both tables through Add; later, Make creates components and FindHandler
 * walks from a node up through its parents.
 */
#include "engine/template/ComponentRegistry.h"

#include <map>

#include "engine/base/Record.h"

namespace tuppo {

struct ComponentRegistry::Tables {
    std::map<std::string_view, Factory> factories;
    std::map<std::pair<std::type_index, std::string_view>, Handler> handlers;
};

ComponentRegistry::Tables& ComponentRegistry::TheTables() {
    // Built on first use, because registrations run during static initialization, whose order
    // across source files is not fixed.
    static Tables tables;
    return tables;
}

void ComponentRegistry::Add(std::string_view name, std::type_index type, Factory factory,
                            std::string_view handlerNames, const std::vector<Handler>& handlers) {
    TheTables().factories[name] = factory;
    // Names and handlers are in the same order, so each turn takes one name for one handler.
    for (const Handler& handler : handlers)
        TheTables().handlers[{type, TakeFieldName(handlerNames)}] = handler;
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) {
    const auto found = TheTables().factories.find(name);
    return found == TheTables().factories.end() ? nullptr : found->second();
}

std::function<void()> ComponentRegistry::FindHandler(const Node& node, std::string_view name) {
    for (const auto& owned : node.Components()) {
        Component& component = *owned;
        // typeid gives the component's dynamic type, so handlers registered for a base class are
        // not found.
        const auto found = TheTables().handlers.find({typeid(component), name});
        if (found != TheTables().handlers.end()) {
            return component.Bind([&component, handler = found->second] { handler(component); });
        }
    }
    return node.Parent() ? FindHandler(*node.Parent(), name) : nullptr;
}

}  // namespace tuppo
