#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tuppo {

/// Named fields, in order.
using Form = std::vector<std::pair<std::string, std::string>>;

/// "a=1&b=two%20words", for a query or the body of a POST.
std::string EncodeForm(const Form& form);

}  // namespace tuppo
