#pragma once

#include <string>

#include "platform/Service.h"

namespace tuppo {

/// The system's clipboard. Main thread.
class Clipboard : public Service<Clipboard> {
public:
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace tuppo
