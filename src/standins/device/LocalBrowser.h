#pragma once

#include "platform/Browser.h"
#include "standins/device/EventFile.h"

namespace tuppo::standins {

/// The desktop's browser. Each address is also written to the event file "browser".
class LocalBrowser : public Browser {
public:
    bool Open(const std::string& url) override;

private:
    EventFile events{"browser"};
};

}  // namespace tuppo::standins
