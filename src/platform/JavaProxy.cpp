/*
 * Finds the C++ body for a Java call by method name and then by argument count, and throws
 * JavaError when none fits.
 */
#include "platform/JavaProxy.h"

#include <fmt/format.h>

namespace tuppo {

JavaValue JavaProxy::Invoke(std::string_view method, const JavaArguments& arguments) {
    for (auto [overload, end] = methods.equal_range(method); overload != end; ++overload) {
        if (overload->second.arity == arguments.size()) return overload->second.run(arguments);
    }
    throw JavaError(fmt::format("{} has no method {} with {} arguments", typeName, method, arguments.size()));
}

}  // namespace tuppo
