#pragma once

#include <memory>

#include "engine/base/Tasks.h"
#include "platform/JavaProxy.h"
#include "standins/adsdk/AdNetwork.h"

namespace tuppo::standins {

/// The stand-in's audio ads: a few seconds of silence that can be paused, and then the reward.
class AudioObject : public JavaProxy, public Owner {
public:
    explicit AudioObject(std::shared_ptr<AdNetwork> network);

private:
    void Fetch(const std::string& placementId, const JavaListener& listener);
    void Show(const std::string& placementId, const JavaListener& listener);
    Task Play(JavaListener listener);

    const std::shared_ptr<AdNetwork> network;
    TaskHandle playback;
    bool paused = false;
};

}  // namespace tuppo::standins
