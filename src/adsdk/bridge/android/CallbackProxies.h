#pragma once

#include "adsdk/Clients.h"
#include "platform/JavaProxy.h"

namespace tuppo::ZubSDK::Android {

/// A Java listener whose methods run callbacks on the calling Java thread. An empty callback is skipped.
class CallbackProxy : public JavaProxy {
protected:
    using JavaProxy::JavaProxy;
    void Forward(const char* method, SuccessCallback callback);
    void Forward(const char* method, FailureCallback callback);
};

/// Hears how the SDK's start ended.
struct ZubOnInitListenerProxy : CallbackProxy {
    ZubOnInitListenerProxy(SuccessCallback successAction, FailureCallback failedAction);
};

/// Hears how the consent form ended.
struct ZubConsentShowListenerProxy : CallbackProxy {
    ZubConsentShowListenerProxy(SuccessCallback successAction, FailureCallback failedAction);
};

/// Hears of each paid impression.
struct ZubOnAdRevenueListenerProxy : CallbackProxy {
    explicit ZubOnAdRevenueListenerProxy(RevenueCallback paidEvent);
};

/// Hears that a placement holds an ad. Unlike its kin it calls back on the main thread.
struct ZubOnWaitListenerProxy : CallbackProxy {
    explicit ZubOnWaitListenerProxy(ZubWaitBack back);
};

/// Hears that the SDK's privacy layer has started.
struct ZubOnPrivacyInitListenerProxy : CallbackProxy {
    explicit ZubOnPrivacyInitListenerProxy(SuccessCallback finishAction);
};

/// Reports one fetch to those who subscribed to `ad` before it began.
struct AudioFetchProxy : CallbackProxy {
    explicit AudioFetchProxy(const IAudioAd& ad);
};

/// Reports one show to those who subscribed to `ad` before it began.
struct AudioShowProxy : CallbackProxy {
    explicit AudioShowProxy(const IAudioAd& ad);
};

/// Hears how a load of promotion videos went.
struct PromoAdsLoadProxy : CallbackProxy {
    PromoAdsLoadProxy(SuccessCallback onLoadSuccess, SuccessCallback onAdsCached, FailureCallback failed);
};

}  // namespace tuppo::ZubSDK::Android
