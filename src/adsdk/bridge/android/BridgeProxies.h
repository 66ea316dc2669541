#pragma once

#include <functional>
#include <memory>

#include "adsdk/OnMainThread.h"
#include "platform/JavaProxy.h"

namespace tuppo::ZubSDK::Android {

class BannerView;
class InterstitialAd;
class NativeAd;
class RewardVideoAd;
class RewardedInterstitialAd;

/// A Java listener that serves one bridge. Java may keep it for longer than the bridge lives; its
/// callbacks then do nothing and its getters answer 0 or "".
template <class Bridge>
class BridgeProxy : public JavaProxy {
protected:
    BridgeProxy(const char* interfaceName, std::weak_ptr<Bridge> bridge)
        : JavaProxy(interfaceName), bridge(std::move(bridge)) {}

    /// The bridge's method runs on the Java thread that calls.
    template <class Result, class... Parameters>
    void Direct(const char* name, Result (Bridge::*method)(Parameters...) const) {
        Define(name, WhileAlive<Result, Parameters...>(method));
    }

    /// The bridge's method runs on the main thread, in the order of Java's calls.
    template <class... Parameters>
    void Queued(const char* name, void (Bridge::*method)(Parameters...) const) {
        Queue(name, WhileAlive<void, Parameters...>(method));
    }

    /// The same for a method that takes entities: the Java objects are converted on the main thread too.
    template <class Method, class... Entities>
    void QueuedEntities(const char* name, Method method, Entities (*... convert)(const JavaRef&)) {
        const auto deliver = [=](Bridge& target, const JavaFormOf<Entities>&... objects) {
            (target.*method)(convert(objects)...);
        };
        Queue(name, WhileAlive<void, const JavaFormOf<Entities>&...>(deliver));
    }

private:
    template <class Entity>
    struct JavaForm {
        using Type = JavaRef;
    };
    template <class Entity>
    using JavaFormOf = typename JavaForm<Entity>::Type;

    template <class Result, class... Parameters, class Action>
    std::function<Result(Parameters...)> WhileAlive(Action action) const {
        return [bridge = bridge, action](Parameters... arguments) {
            const std::shared_ptr<Bridge> target = bridge.lock();
            return target ? std::invoke(action, *target, arguments...) : Result();
        };
    }

    template <class Signature>
    void Queue(const char* name, std::function<Signature> step) {
        Define(name, std::function<Signature>(OnMainThread(std::move(step))));
    }

    const std::weak_ptr<Bridge> bridge;
};

/// Carries a banner's callbacks and tells Java its place and size.
struct ZubAdBannerListenerProxy : BridgeProxy<BannerView> {
    explicit ZubAdBannerListenerProxy(std::weak_ptr<BannerView> banner);
};

/// Carries a native ad's callbacks and tells Java its template, place and width.
struct ZubAdNativeListenerProxy : BridgeProxy<NativeAd> {
    explicit ZubAdNativeListenerProxy(std::weak_ptr<NativeAd> native);
};

/// Fills Java's one listener slot for interstitials.
struct ZubInterstitialListenerProxy : BridgeProxy<InterstitialAd> {
    explicit ZubInterstitialListenerProxy(std::weak_ptr<InterstitialAd> ad);
};

/// Fills Java's one listener slot for rewarded videos.
struct ZubRewardVideoAdListenerProxy : BridgeProxy<RewardVideoAd> {
    explicit ZubRewardVideoAdListenerProxy(std::weak_ptr<RewardVideoAd> ad);
};

/// Fills Java's one listener slot for rewarded interstitials.
struct ZubRewardedInterstitialAdListenerProxy : BridgeProxy<RewardedInterstitialAd> {
    explicit ZubRewardedInterstitialAdListenerProxy(std::weak_ptr<RewardedInterstitialAd> ad);
};

}  // namespace tuppo::ZubSDK::Android
