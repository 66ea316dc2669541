#pragma once

#include <map>
#include <string>

#include "platform/JavaObject.h"

namespace tuppo::standins {

/// A Java entity: for each property a getter, and a setter that takes only the property's own type.
class JavaBean : public JavaObject {
public:
    /// By name as it follows "get" and "set".
    using Properties = std::map<std::string, JavaValue, std::less<>>;

    /// `name` is a class of the entity package.
    static JavaRef Make(std::string_view name, Properties properties);
    // Sample content; as a constructor would leave them, with null texts, when the placement is null.
    static JavaRef Native(const JavaString& placementId);
    static JavaRef Video(const JavaString& placementId);

    JavaBean(std::string typeName, Properties properties)
        : typeName(std::move(typeName)), properties(std::move(properties)) {}

    std::string TypeName() const override { return typeName; }
    JavaValue Invoke(std::string_view method, const JavaArguments& arguments) override;

private:
    const std::string typeName;
    Properties properties;
};

}  // namespace tuppo::standins
