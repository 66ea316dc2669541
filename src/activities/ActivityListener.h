#pragma once

#include <string>

#include "engine/base/Lifetime.h"

namespace tuppo {

class Node;

/// The host of the promotion: it hears what becomes of it, and overrides what it cares about.
class ActivityListener {
public:
    virtual ~ActivityListener() = default;

    /// The promotion is bound and all its pictures are loaded.
    virtual void onLoadSuccess() {}
    virtual void onLoadError(const std::string& /*error*/) {}
    /// The entrance was tapped and the view is about to be shown.
    virtual void onEntryClick(Node& /*entrance*/) {}
    /// The view has begun to scale in.
    virtual void onActivityDisplay() {}
    /// The player closed the view.
    virtual void onActivityClose() {}
    /// The view's countdown ran out, and the view is being destroyed.
    virtual void onActivityFinish() {}
    /// An offer asked for a rewarded video, whether or not one was ready.
    virtual void onAdShow() {}
    /// The player took a free offer.
    virtual void onReceiveimmediately() {}

    Lifetime ListenerLifetime() const { return listening; }

private:
    Scope listening;
};

}  // namespace tuppo
