/*
 * Runs the load and show cycle of one full-screen format and reports each event to its listener
 * under the format's own method names. Load remembers its placement in supply, and Show draws on
 * that supply, then restocks it. The openAd of the shared network keeps two full-screen ads from
 * showing together, across formats too.
 */
#include "standins/adsdk/FullScreenHandler.h"

#include "standins/adsdk/JavaBean.h"
#include "standins/adsdk/SampleVideo.h"

namespace tuppo::standins {

namespace {

constexpr const char* kRewardAmount = "1";

}  // namespace

FullScreenHandler::FullScreenHandler(std::shared_ptr<AdNetwork> network, const FullScreenFormat& format)
    : JavaProxy(PluginClass(std::string(format.name) + "Handler")),
      network(std::move(network)),
      format(format) {
    Define(format.load, [this](const std::string& id) { Load(id); });
    Define(format.isAvailable, [this](const std::string& id) { return IsReady(id); });
    Define(format.show, [this](const std::string& id) { Show(id); });
}

void FullScreenHandler::Load(const std::string& placementId) {
    supply = {format.name, placementId};
    // The listener is read when the load ends, so one set in the meantime gets the result.
    const auto report = [this, placementId](const std::optional<AdFailure>& failure) {
        const std::string prefix = format.loadPrefix;
        if (failure) return listener.Notify(prefix + "LoadFailed", failure->code, failure->message);
        listener.Notify(prefix + "LoadSuccess",
                        format.rewarded ? JavaBean::Video(placementId)
                                        : JavaBean::Make("VejdInterstitial", {{"AdId", "sample-ad"}}));
    };
    network->Load(supply, Bind(report));
}

void FullScreenHandler::Show(const std::string& placementId) {
    if (network->openAd.Alive()) return TellOfShow("Error", kAlreadyShowing.code, kAlreadyShowing.message);
    // After a load of "a", a show of "b" passes this check: the impression is reported under "b",
    // while "a" is used up and loaded again.
    if (!IsReady(placementId)) return TellOfShow("Error", kNotLoaded.code, kNotLoaded.message);

    SampleAd& ad = SampleAd::Open(format.rewarded ? "StandIns/SampleVideo" : "StandIns/SampleInterstitial");
    network->openAd = ad;
    ad.onClick.Subscribe(*this, [this] { TellOfShow("Click"); });
    ad.onClose.Subscribe(*this, [this] { TellOfShow("Close"); });
    if (format.rewarded) {
        // The reward hangs on onWatched, not on the close, so closing alone brings only Close.
        ad.GetNode().Get<SampleVideo>().onWatched.Subscribe(*this, [this] {
            TellOfShow("Finish");
            TellOfShow("Rewarded", kRewardAmount);
        });
        TellOfShow("Start");
        TellOfShow("Playing");
    } else {
        TellOfShow("Impression");
    }
    network->ReportImpression({format.name, placementId});

    // The game never loads twice, so the next ad is fetched while this one shows.
    network->Take(supply);
    // Until this load ends IsReady answers false, and its result reaches the listener while the ad
    // may still be open.
    Load(supply.id);
}

}  // namespace tuppo::standins
