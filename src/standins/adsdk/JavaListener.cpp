#include "standins/adsdk/JavaListener.h"

#include <deque>
#include <functional>
#include <mutex>

#include "engine/base/Worker.h"

namespace tuppo::standins {

namespace {

struct PendingCalls {
    std::mutex queueMutex;
    std::deque<std::function<void()>> queue;
    std::mutex deliveryMutex;
};

// Never destroyed: a thread may still be delivering when the program ends.
PendingCalls& pending = *new PendingCalls;

// Threads start in no fixed order, so each delivers the oldest call, not the one it was started for.
void DeliverOldest(Worker::Context&) {
    const std::scoped_lock delivery(pending.deliveryMutex);
    std::unique_lock lock(pending.queueMutex);
    const std::function<void()> call = std::move(pending.queue.front());
    pending.queue.pop_front();
    lock.unlock();
    call();
}

}  // namespace

std::string PluginClass(std::string_view name) {
    return "com.zubtera.zubterakelvoplugin." + std::string(name);
}

std::string EntityClass(std::string_view name) {
    return "com.vejdmira.sdk.export.entity." + std::string(name);
}

void ExpectType(const JavaRef& object, const std::string& typeName) {
    const std::string given = object ? object->TypeName() : "null";
    if (given != typeName) throw JavaError("expected a " + typeName + ", not " + given);
}

JavaListener::JavaListener(JavaRef proxy, std::string_view interfaceName) : proxy(std::move(proxy)) {
    ExpectType(this->proxy, PluginClass(interfaceName));
}

void JavaListener::Post(std::string method, JavaArguments arguments) const {
    if (!proxy) return;
    {
        const std::scoped_lock lock(pending.queueMutex);
        pending.queue.push_back([proxy = proxy, method = std::move(method),
                                 arguments = std::move(arguments)] { proxy->Invoke(method, arguments); });
    }
    Worker::Detached(DeliverOldest);
}

}  // namespace tuppo::standins
