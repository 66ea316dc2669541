#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Lifetime.h"
#include "standins/Scenario.h"
#include "standins/adsdk/JavaListener.h"

namespace tuppo::standins {

/// What went wrong, as the SDK's listeners hear it.
struct AdFailure {
    int code;
    const char* message;
};

constexpr AdFailure kStartFailed{1005, "The sample ad SDK did not start."};
constexpr AdFailure kNoPlacement{2001, "The placement id is empty."};
constexpr AdFailure kNoFill{2002, "There is no sample ad to load."};
constexpr AdFailure kAlreadyShowing{2006, "Another sample ad is showing."};
constexpr AdFailure kNotLoaded{2008, "No sample ad is loaded."};

/// One placement of one format.
struct AdPlacement {
    std::string format;
    std::string id;
    auto operator<=>(const AdPlacement&) const = default;
};

/// What all formats of the stand-in SDK share: its start, its stock of ads and its revenue. Main thread.
class AdNetwork : public Owner {
public:
    using Outcome = std::function<void(const std::optional<AdFailure>&)>;

    explicit AdNetwork(const AdsScenario& scenario) : scenario(scenario) {}

    /// Read anew by each step, so a test can change it while the game runs.
    AdsScenario scenario;
    /// The full-screen ad that is open; there is one at a time.
    Lifetime openAd;

    void Start(Outcome done);
    bool HasStarted() const { return started == true; }

    /// Answers in a later frame. A load that comes before the end of the start waits for it.
    void Load(const AdPlacement& placement, Outcome done);
    bool IsReady(const AdPlacement& placement) const;
    /// Uses up the placement's ad, until the next load.
    void Take(const AdPlacement& placement) { stock[placement] = false; }
    /// Every placement that was ever loaded.
    std::vector<AdPlacement> Placements() const;

    /// Tells the listener once, when the placement holds an ad.
    void WaitForAd(const std::string& placementId, JavaListener listener);
    void StopWaiting(const std::string& placementId) { waiting.erase(placementId); }

    void AddRevenueListener(JavaListener listener) { revenueListeners.push_back(std::move(listener)); }
    void ReportImpression(const AdPlacement& placement);

private:
    std::optional<AdFailure> Fill(const AdPlacement& placement);
    void AnswerWaiting();

    /// Absent until the start has ended.
    std::optional<bool> started;
    std::vector<std::function<void()>> afterStart;
    std::map<AdPlacement, bool> stock;
    std::map<std::string, JavaListener> waiting;
    std::vector<JavaListener> revenueListeners;
};

/// Passes an outcome on to one of the listener's two methods.
AdNetwork::Outcome NotifyOutcome(const JavaListener& listener, const char* onSuccess, const char* onFailure);

}  // namespace tuppo::standins
