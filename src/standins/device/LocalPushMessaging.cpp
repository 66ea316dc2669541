/*
 * Runs the token and message handlers on detached workers, and holds messages back until there is
 * a listener.
 */
#include "standins/device/LocalPushMessaging.h"

#include <utility>

#include "engine/base/Worker.h"
#include "standins/device/KeptId.h"

namespace tuppo::standins {

void LocalPushMessaging::Listen(TokenHandler onToken, MessageHandler onMessage) {
    listener = std::move(onMessage);
    Worker::Detached([onToken](Worker::Context&) { onToken(KeptId("push-token")); });
    // The listener must be set before this loop, or Deliver would queue the messages again.
    for (PushData& data : std::exchange(waiting, {})) Deliver(std::move(data));
}

void LocalPushMessaging::Deliver(PushData data) {
    if (listener) {
        Worker::Detached([handler = listener, data](Worker::Context&) { handler(data); });
    } else {
        waiting.push_back(std::move(data));
    }
}

}  // namespace tuppo::standins
