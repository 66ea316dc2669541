#pragma once

#include <string>

#include "platform/Service.h"

namespace tuppo {

/// The system's browser. Main thread.
class Browser : public Service<Browser> {
public:
    /// False when it could not be opened. Game code goes through OpenLink, which checks the address.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace tuppo
