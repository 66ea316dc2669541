#pragma once

#include <memory>

#include "platform/JavaProxy.h"
#include "standins/adsdk/AdNetwork.h"

namespace tuppo::standins {

/// The stand-in's promotion videos: one sample for every placement that has loaded.
class PromoObject : public JavaProxy {
public:
    explicit PromoObject(const std::shared_ptr<AdNetwork>& network);
};

}  // namespace tuppo::standins
