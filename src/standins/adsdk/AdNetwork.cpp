/*
 * Simulates an ad SDK's start, loads, stock of ads and revenue reports with short timers. Loads
 * that arrive before the start has ended queue in afterStart and run once its result is known. A
 * finished load marks its placement in stock, and AnswerWaiting then tells the listeners in
 * waiting whose placement is ready.
 */
#include "standins/adsdk/AdNetwork.h"

#include "engine/base/Tasks.h"
#include "platform/JavaProxy.h"
#include "standins/adsdk/JavaBean.h"

namespace tuppo::standins {

namespace {

constexpr double kStartSeconds = 0.1;
constexpr double kLoadSeconds = 0.1;
constexpr double kDollarsPerImpression = 0.01;

}  // namespace

void AdNetwork::Start(Outcome done) {
    Timer::After(*this, kStartSeconds, [this, done = std::move(done)] {
        // From here on Load no longer queues, even if the start failed; such loads then end with
        // kStartFailed in Fill.
        started = scenario.startSucceeds;
        done(*started ? std::nullopt : std::optional(kStartFailed));
        // The queue is emptied before its loads run, so a second Start does not run them again.
        for (const auto& load : std::exchange(afterStart, {})) load();
    });
}

void AdNetwork::Load(const AdPlacement& placement, Outcome done) {
    if (!started.has_value()) {
        afterStart.push_back([this, placement, done = std::move(done)] { Load(placement, done); });
        return;
    }
    Timer::After(*this, kLoadSeconds, [this, placement, done = std::move(done)] {
        done(Fill(placement));
        AnswerWaiting();
    });
}

// Checks the start and the id first, so a failed start or an empty id leaves the stock untouched.
std::optional<AdFailure> AdNetwork::Fill(const AdPlacement& placement) {
    if (!HasStarted()) return kStartFailed;
    if (placement.id.empty()) return kNoPlacement;
    // A placement without an ad is kept stocked all the same: it is ready once the scenario says so.
    stock[placement] = true;
    return scenario.ready ? std::nullopt : std::optional(kNoFill);
}

bool AdNetwork::IsReady(const AdPlacement& placement) const {
    const auto found = stock.find(placement);
    return scenario.ready && found != stock.end() && found->second;
}

std::vector<AdPlacement> AdNetwork::Placements() const {
    std::vector<AdPlacement> placements;
    for (const auto& [placement, stocked] : stock) placements.push_back(placement);
    return placements;
}

void AdNetwork::WaitForAd(const std::string& placementId, JavaListener listener) {
    // A second listener for the same id replaces the first. If an ad is ready, the listener hears
    // of it before this method returns.
    waiting[placementId] = std::move(listener);
    AnswerWaiting();
}

void AdNetwork::AnswerWaiting() {
    for (const AdPlacement& placement : Placements()) {
        if (!IsReady(placement)) continue;
        // Waiters are matched by id alone, whatever the format. Taking the entry out before the
        // call lets the listener register again for the same id from inside waitBack.
        if (const auto waiter = waiting.extract(placement.id))
            waiter.mapped().Notify("waitBack", placement.id);
    }
}

void AdNetwork::ReportImpression(const AdPlacement& placement) {
    // The amount travels as a proxy for java.lang.Double, whose doubleValue answers 0.01.
    const auto amount = std::make_shared<JavaProxy>("java.lang.Double");
    amount->Define("doubleValue", [] { return kDollarsPerImpression; });
    const JavaRef revenue = JavaBean::Make("VejdRevenue", {{"PlacementId", placement.id},
                                                           {"NetworkSourceName", "sample-mediation"},
                                                           {"RealSourceName", "sample-network"},
                                                           {"SourceId", "sample-source"},
                                                           {"RealSourceId", "sample-unit"},
                                                           {"AdFormat", placement.format},
                                                           {"PrecisionType", "estimated"},
                                                           {"Currency", "USD"},
                                                           {"Revenue", JavaRef(amount)}});
    for (const JavaListener& listener : revenueListeners) listener.Notify("onPaid", revenue);
}

AdNetwork::Outcome NotifyOutcome(const JavaListener& listener, const char* onSuccess, const char* onFailure) {
    // Captures by copy, so the outcome can outlive the caller's listener. The two method names
    // stay bare pointers and must live as long, as string literals do.
    return [=](const std::optional<AdFailure>& failure) {
        if (failure) return listener.Notify(onFailure, failure->code, failure->message);
        listener.Notify(onSuccess);
    };
}

}  // namespace tuppo::standins
