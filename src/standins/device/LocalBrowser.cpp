/*
 * Records the address before opening it, so failed attempts are kept too.
 */
#include "standins/device/LocalBrowser.h"

#include "engine/window/Desktop.h"

namespace tuppo::standins {

bool LocalBrowser::Open(const std::string& url) {
    events.Append({{"url", url}});
    return Desktop::OpenUrl(url);
}

}  // namespace tuppo::standins
