#pragma once

#include <memory>

#include "platform/JavaProxy.h"
#include "standins/adsdk/InlineAds.h"

namespace tuppo::standins {

struct FullScreenFormat;

/// The central object of the stand-in SDK: its start, switches and consent, and the way to each format.
class CentralObject : public JavaProxy {
public:
    explicit CentralObject(std::shared_ptr<AdNetwork> network);

private:
    void DefineCore();
    void DefineFullScreen(const FullScreenFormat& format);
    void DefineInline();

    void Start(const JavaListener& listener);
    bool InConsentArea() const { return network->scenario.consentArea || testsConsentArea; }
    void ShowConsentForm(const JavaListener& listener);
    void ShowDebugView() const;

    const std::shared_ptr<AdNetwork> network;
    InlineAds inlineAds;
    bool testMode = false;
    bool debug = false;
    bool muted = false;
    bool privacyEnabled = false;
    bool testsConsentArea = false;
};

}  // namespace tuppo::standins
