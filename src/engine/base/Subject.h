#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"

namespace tuppo {

using SubscriptionId = std::uint64_t;

/// An event with any number of subscribers, called in subscription order on the thread that raises it.
///
/// Any thread may subscribe, also during a raise; the newcomer hears from the next raise on.
template <class... Arguments>
class Subject {
public:
    using Callback = std::function<void(const Arguments&...)>;

    /// The subscription ends with `owner`, or earlier with Unsubscribe.
    SubscriptionId Subscribe(Lifetime owner, Callback callback) {
        const std::scoped_lock lock(mutex);
        std::erase_if(subscribers, [](const Subscriber& each) { return !each.owner.Alive(); });
        subscribers.push_back({++lastId, std::move(owner), std::move(callback)});
        return lastId;
    }

    void Unsubscribe(SubscriptionId id) {
        const std::scoped_lock lock(mutex);
        std::erase_if(subscribers, [id](const Subscriber& each) { return each.id == id; });
    }

    void Clear() {
        const std::scoped_lock lock(mutex);
        subscribers.clear();
    }

    bool HasSubscribers() const {
        return std::ranges::any_of(Snapshot(), [](const Subscriber& each) { return each.owner.Alive(); });
    }

    void Raise(const Arguments&... arguments) const { Notify(Snapshot(), arguments...); }

    /// A callback that raises the event to the subscribers of this moment, whoever joins or leaves later.
    Callback CurrentSubscribers() const {
        return [present = Snapshot()](const Arguments&... arguments) { Notify(present, arguments...); };
    }

private:
    struct Subscriber {
        SubscriptionId id;
        Lifetime owner;
        Callback callback;
    };

    static void Notify(const std::vector<Subscriber>& list, const Arguments&... arguments) {
        for (const Subscriber& each : list) {
            if (each.owner.Alive()) Guarded([&] { each.callback(arguments...); });
        }
    }

    std::vector<Subscriber> Snapshot() const {
        const std::scoped_lock lock(mutex);
        return subscribers;
    }

    mutable std::mutex mutex;
    std::vector<Subscriber> subscribers;
    SubscriptionId lastId = 0;
};

}  // namespace tuppo
