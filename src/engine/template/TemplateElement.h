#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tuppo {

/// A faulty template. The message begins with the file and the line.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One node of a template, with its styles applied and its includes expanded.
struct TemplateElement {
    std::string tag;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<TemplateElement> children;
    /// "file:line".
    std::string place;

    [[noreturn]] void Fail(const std::string& message) const { throw TemplateError(place + ": " + message); }
};

}  // namespace tuppo
