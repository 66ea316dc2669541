#pragma once

#include <map>
#include <memory>
#include <string>

#include "standins/adsdk/AdNetwork.h"
#include "standins/adsdk/SampleAd.h"

namespace tuppo::standins {

/// The stand-in's banners and native ads, which lie on the screen beside the game. Main thread.
class InlineAds : public Owner {
public:
    static constexpr const char* kBanner = "Banner";
    static constexpr const char* kNative = "Native";

    explicit InlineAds(std::shared_ptr<AdNetwork> network) : network(std::move(network)) {}

    /// A banner that is not `cached` shows as soon as it has loaded.
    void LoadBanner(const JavaRef& proxy, bool cached);
    void ShowBanner(const JavaRef& proxy);
    void LoadNative(const JavaRef& proxy);
    void ShowNative(const JavaRef& proxy, const JavaRef& content);
    void Hide(const AdPlacement& placement);

private:
    /// Null, after telling the listener, when nothing is loaded. `prefix` begins the listener's methods.
    Node* Open(const AdPlacement& placement, const JavaListener& listener, const std::string& prefix);

    const std::shared_ptr<AdNetwork> network;
    std::map<AdPlacement, Handle<Node>> shown;
};

}  // namespace tuppo::standins
