#pragma once

#include "activities/ActivityRecords.h"
#include "platform/PushMessaging.h"

// What the two promotion clients have in common on the way to and from the server.
namespace tuppo {

/// This app, this device and this moment in plain text, with their signature.
RequestParam PlainActivityRequest();

/// The list inside an envelope; empty when it cannot be decrypted.
std::string DecryptActivityReply(const ActivityTemplateResponseEntity& envelope);

/// The promotions that a push message asks to be shown.
struct ActivityPush {
    /// It asks for promotions but names none.
    bool showsAll = false;
    std::vector<std::string> ids;

    /// Reports the message to analytics, if it is about promotions.
    static ActivityPush Receive(const PushData& message);
};

}  // namespace tuppo
