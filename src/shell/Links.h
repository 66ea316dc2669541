#pragma once

#include <string>

namespace tuppo {

/// Opens an http or https address in the system's browser. Anything else, such as a link that was never
/// set, opens nothing, and a toast tells the player so.
void OpenLink(const std::string& url);

}  // namespace tuppo
