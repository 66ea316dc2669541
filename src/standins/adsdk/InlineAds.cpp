/*
 * Loads, shows and hides the banner and native ads that sit inside the game's screen. The Java
 * listener is both source and target: it is asked for the id, size and position, and then told of
 * the events. Banners and natives share Open, which checks the stock, replaces the placement's
 * earlier ad and reports the impression; the caller then sizes and places the node. The map shown
 * holds the current node of each placement.
 */
#include "standins/adsdk/InlineAds.h"

#include "standins/adsdk/JavaBean.h"

namespace tuppo::standins {

namespace {

/// A standard banner of 320 × 50 is then 100 units high, which the game screen keeps free.
constexpr float kUnitsPerPoint = 2;
constexpr int kSmartBannerHeight = 50;
constexpr int kTopCenter = 1;
constexpr int kBottomCenter = 2;
constexpr Vec2 kTopLeft{0, 1};

Vec2 AskPair(const JavaListener& listener, const char* x, const char* y) {
    return {listener.Ask<int>(x), listener.Ask<int>(y)};
}

// Anchor and pivot share one corner, so the position is the distance between the ad's corner and
// the same corner of its parent.
void Place(Node& node, Vec2 corner, Vec2 position) {
    node.SetAnchor(corner);
    node.SetPivot(corner);
    node.SetPosition(position);
}

void PlaceByCoordinates(Node& node, const JavaListener& listener) {
    // The listener counts y downwards while the canvas counts it upwards: 10 and 20 become (10,
    // -20).
    Place(node, kTopLeft, AskPair(listener, "getPoX", "getPoY") * Vec2(1, -1));
}

void PlaceBanner(Node& node, const JavaListener& listener) {
    const Vec2 size = AskPair(listener, "getSizeWidth", "getSizeHeight");
    // A negative width asks for a banner as wide as the canvas and 50 × 2 = 100 units high.
    // Otherwise 320 × 50 becomes 640 × 100.
    const bool smart = size.x < 0;
    node.SetSize(smart ? Vec2(Canvas::Size().x, kSmartBannerHeight * kUnitsPerPoint) : size * kUnitsPerPoint);
    const Vec2 offset = AskPair(listener, "getOffsetX", "getOffsetY");
    switch (listener.Ask<int>("getFixedPos")) {
        // The sign of y differs between top and bottom so that a positive offset moves the banner
        // inwards from either edge.
        case kTopCenter: return Place(node, {0.5F, 1}, {offset.x, -offset.y});
        case kBottomCenter: return Place(node, {0.5F, 0}, offset);
        default: return PlaceByCoordinates(node, listener);
    }
}

}  // namespace

void InlineAds::LoadBanner(const JavaRef& proxy, bool cached) {
    const JavaListener listener(proxy, "ZubAdBannerListener");
    const auto id = listener.Ask<std::string>("getBannerID");
    // The proxy is captured by copy because the answer comes in a later frame, when the banner is
    // shown from it.
    network->Load({kBanner, id}, Bind([=, this](const std::optional<AdFailure>& failure) {
                      if (failure) return listener.Notify("onAdError", failure->code, failure->message);
                      listener.Notify("onAdLoaded", JavaBean::Make("VejdBanner", {{"AdId", "sample-ad"},
                                                                                  {"PlacementId", id}}));
                      if (!cached) ShowBanner(proxy);
                  }));
}

void InlineAds::ShowBanner(const JavaRef& proxy) {
    const JavaListener listener(proxy, "ZubAdBannerListener");
    if (Node* node = Open({kBanner, listener.Ask<std::string>("getBannerID")}, listener, "onAd"))
        PlaceBanner(*node, listener);
}

void InlineAds::LoadNative(const JavaRef& proxy) {
    const JavaListener listener(proxy, "ZubAdNativeListener");
    const auto id = listener.Ask<std::string>("getNativeID");
    // Success and failure both arrive as onRequestFinish: code 0 with an ad, or the failure's code
    // with null. The lambda uses no member, so it needs no Bind.
    network->Load({kNative, id}, [listener, id](const std::optional<AdFailure>& failure) {
        const AdFailure status = failure.value_or(AdFailure{0, "OK"});
        const JavaRef event = JavaBean::Make(
            "VejdEvent", {{"AdId", "sample-ad"}, {"Code", status.code}, {"Message", status.message}});
        listener.Notify("onRequestFinish", event, failure ? nullptr : JavaBean::Native(id));
    });
}

void InlineAds::ShowNative(const JavaRef& proxy, const JavaRef& content) {
    const JavaListener listener(proxy, "ZubAdNativeListener");
    // The content is checked for its type and not used further; the ad shown depends on the
    // listener's id.
    ExpectType(content, EntityClass("VejdNative"));
    Node* node = Open({kNative, listener.Ask<std::string>("getNativeID")}, listener, "onTemplate");
    if (!node) return;
    // The one template keeps its shape at any width.
    node->SetScale(static_cast<float>(listener.Ask<int>("getSizeWidth")) / node->Size().x);
    PlaceByCoordinates(*node, listener);
}

void InlineAds::Hide(const AdPlacement& placement) {
    // A placement that was never shown gets an empty entry here and nothing is destroyed.
    if (Node* node = shown[placement].Get()) node->Destroy();
}

Node* InlineAds::Open(const AdPlacement& placement, const JavaListener& listener, const std::string& prefix) {
    // This check precedes Hide, so a refused show leaves the placement's earlier ad on screen.
    // Callers must handle the null result.
    if (!network->IsReady(placement)) {
        listener.Notify(prefix + "Error", kNotLoaded.code, kNotLoaded.message);
        return nullptr;
    }
    Hide(placement);
    SampleAd& ad = SampleAd::Open("StandIns/Sample" + placement.format);
    // Beneath the toasts and any full-screen ad.
    ad.GetNode().SetSiblingIndex(0);
    ad.onClick.Subscribe(*this, [listener, prefix] { listener.Notify(prefix + "Click"); });
    shown[placement] = ad.GetNode();
    listener.Notify(prefix + "Impression");
    network->ReportImpression(placement);
    return &ad.GetNode();
}

}  // namespace tuppo::standins
