#pragma once

#include <memory>
#include <string>

#include "platform/JavaProxy.h"
#include "standins/adsdk/AdNetwork.h"

namespace tuppo::standins {

/// The Java names by which the full-screen formats differ.
struct FullScreenFormat {
    /// As in "set…Context" and "get…Handler".
    const char* name;
    const char* listenerInterface;
    const char* load;
    const char* isAvailable;
    const char* show;
    /// What the listener's methods begin with: those about a load, and those about a show.
    const char* loadPrefix;
    const char* showPrefix;
    bool rewarded;
};

/// The Java handler of one full-screen format, with the format's one listener slot.
///
/// All placements of the format draw on the one that was loaded last, because a promotion's offer shows a
/// video under its own id without ever loading it.
class FullScreenHandler : public JavaProxy, public Owner {
public:
    FullScreenHandler(std::shared_ptr<AdNetwork> network, const FullScreenFormat& format);

    /// Replaces the listener, also in the middle of a show.
    void SetListener(JavaRef proxy) { listener = JavaListener(std::move(proxy), format.listenerInterface); }

private:
    void Load(const std::string& placementId);
    bool IsReady(const std::string& placementId) const {
        return !placementId.empty() && network->IsReady(supply);
    }
    void Show(const std::string& placementId);

    template <class... Arguments>
    void TellOfShow(const char* event, const Arguments&... arguments) const {
        listener.Notify(std::string(format.showPrefix) + event, arguments...);
    }

    const std::shared_ptr<AdNetwork> network;
    const FullScreenFormat format;
    JavaListener listener;
    AdPlacement supply;
};

}  // namespace tuppo::standins
