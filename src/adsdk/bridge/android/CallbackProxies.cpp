/*
 * Binds Java listener methods to callbacks that are handed over at construction. Forward covers
 * the two common signatures, without arguments and with code and message; the revenue and wait
 * listeners define their own. Apart from the wait listener's, callbacks run on the Java thread
 * that calls, so a caller that needs the main thread must wrap its callback first.
 */
#include "adsdk/bridge/android/CallbackProxies.h"

#include "adsdk/OnMainThread.h"
#include "adsdk/bridge/android/Utils.h"

namespace tuppo::ZubSDK::Android {

void CallbackProxy::Forward(const char* method, SuccessCallback callback) {
    Define(method, [callback = std::move(callback)] {
        // Calling an empty std::function would throw in the middle of Java's call.
        if (callback) callback();
    });
}

void CallbackProxy::Forward(const char* method, FailureCallback callback) {
    Define(method, [callback = std::move(callback)](int code, const std::string& message) {
        if (callback) callback(code, message);
    });
}

ZubOnInitListenerProxy::ZubOnInitListenerProxy(SuccessCallback successAction, FailureCallback failedAction)
    : CallbackProxy(Utils::kInitListener) {
    Forward("onSuccessful", std::move(successAction));
    Forward("onFailed", std::move(failedAction));
}

ZubConsentShowListenerProxy::ZubConsentShowListenerProxy(SuccessCallback successAction,
                                                         FailureCallback failedAction)
    : CallbackProxy(Utils::kConsentListener) {
    Forward("onShowSuccess", std::move(successAction));
    Forward("onShowFailed", std::move(failedAction));
}

ZubOnAdRevenueListenerProxy::ZubOnAdRevenueListenerProxy(RevenueCallback paidEvent)
    : CallbackProxy(Utils::kRevenueListener) {
    Define("onPaid", [paidEvent = std::move(paidEvent)](const JavaRef& revenue) {
        Log::Debug("proxy revenue onPaid");
        // The Java object is converted only if there is a callback, and on Java's thread.
        if (paidEvent) paidEvent(Utils::GetZubAdRevenueEntity(revenue));
        Log::Debug("proxy revenue callback");
    });
}

ZubOnWaitListenerProxy::ZubOnWaitListenerProxy(ZubWaitBack back) : CallbackProxy(Utils::kWaitListener) {
    // OnMainThread wraps the callback itself, and the cast gives Define the exact signature to
    // bind.
    Define("waitBack", ZubWaitBack(OnMainThread(std::move(back))));
}

ZubOnPrivacyInitListenerProxy::ZubOnPrivacyInitListenerProxy(SuccessCallback finishAction)
    : CallbackProxy(Utils::kPrivacyInitListener) {
    Forward("onInitCompleted", std::move(finishAction));
}

// Only the subscribers are copied; the ad itself is not kept. Someone who subscribes while the
// fetch runs hears the next one, not this.
AudioFetchProxy::AudioFetchProxy(const IAudioAd& ad) : CallbackProxy(Utils::kAudioStartListener) {
    Forward("startSuccess", ad.OnFetchSuccess.CurrentSubscribers());
    Forward("startFailed", ad.OnFetchFailed.CurrentSubscribers());
}

// All five events use the subscribers present when the show began: one who subscribes to OnClose
// from within OnImpression misses this show's close.
AudioShowProxy::AudioShowProxy(const IAudioAd& ad) : CallbackProxy(Utils::kAudioShowListener) {
    Forward("onImpression", ad.OnImpression.CurrentSubscribers());
    Forward("onClick", ad.OnClick.CurrentSubscribers());
    Forward("onError", ad.OnError.CurrentSubscribers());
    Forward("onReward", ad.OnReward.CurrentSubscribers());
    Forward("onClose", ad.OnClose.CurrentSubscribers());
}

PromoAdsLoadProxy::PromoAdsLoadProxy(SuccessCallback onLoadSuccess, SuccessCallback onAdsCached,
                                     FailureCallback failed)
    : CallbackProxy(Utils::kPromoLoadListener) {
    Forward("loadSuccess", std::move(onLoadSuccess));
    // PromoAds::Load leaves this callback empty, and the event then does nothing.
    Forward("adsCached", std::move(onAdsCached));
    Forward("failed", std::move(failed));
}

}  // namespace tuppo::ZubSDK::Android
