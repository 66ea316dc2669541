/*
 * Serves promotion ads as Java methods defined on a proxy. The game loads a placement, asks
 * whether it is available, takes an ad object and hands that object back to read its texts or
 * report a click or impression. The ad carries its own placement id, so nothing is remembered here
 * about ads given out.
 */
#include "standins/adsdk/PromoObject.h"

#include "engine/text/Localization.h"
#include "standins/adsdk/JavaBean.h"
#include "standins/adsdk/SampleAd.h"

namespace tuppo::standins {

namespace {

constexpr const char* kPromoFormat = "Promo";
constexpr const char* kAdClass = "VejdPromo";

/// Null for no ad, which the game passes until it has taken one.
JavaString Read(const JavaRef& ad, const char* getter) {
    // This must come before the type check, which throws on null.
    if (!ad) return std::nullopt;
    ExpectType(ad, EntityClass(kAdClass));
    return ad->Call<JavaString>(getter);
}

JavaRef MakePromoAd(const std::string& placementId) {
    return JavaBean::Make(kAdClass, {{"PlacementId", placementId},
                                     {"Name", Localization::Translate("SampleAd/Tag")},
                                     {"Info", "A sample promotion for " + placementId},
                                     {"Url", "https://ads.example/promotion.mp4"}});
}

}  // namespace

PromoObject::PromoObject(const std::shared_ptr<AdNetwork>& network) : JavaProxy(PluginClass("ZubPromoAds")) {
    Define("loadPromoAds", [network](const std::string& id, const JavaRef& proxy) {
        // Built before the load begins, so a proxy of the wrong interface throws without starting
        // one.
        const JavaListener listener(proxy, "PromoAdsLoadListener");
        // The callback keeps its own copy of the listener and so does not depend on this call's
        // locals.
        network->Load({kPromoFormat, id}, [listener](const std::optional<AdFailure>& failure) {
            NotifyOutcome(listener, "loadSuccess", "failed")(failure);
            // Follows the outcome, and only on success.
            if (!failure) listener.Notify("adsCached");
        });
    });
    Define("isAvailable", [network](const std::string& id) { return network->IsReady({kPromoFormat, id}); });
    Define("getPromoAd", [network](const std::string& id) {
        // Each call makes a new ad object, and null stands for a placement that is not ready.
        return network->IsReady({kPromoFormat, id}) ? MakePromoAd(id) : nullptr;
    });
    Define("adInfo", [](const JavaRef& ad) { return Read(ad, "getInfo"); });
    Define("getAdName", [](const JavaRef& ad) { return Read(ad, "getName"); });
    Define("getUrl", [](const JavaRef& ad) { return Read(ad, "getUrl"); });
    Define("adClick", [](const JavaRef& ad) {
        // Without an ad the id is null and the click is ignored.
        if (Read(ad, "getPlacementId")) SampleAd::ExplainClick();
    });
    Define("adImpression", [network](const JavaRef& ad) {
        if (const JavaString id = Read(ad, "getPlacementId")) network->ReportImpression({kPromoFormat, *id});
    });
}

}  // namespace tuppo::standins
