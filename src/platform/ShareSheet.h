#pragma once

#include <functional>
#include <string>

#include "platform/Service.h"

namespace tuppo {

/// Many systems cannot tell what became of a share, and report `Unknown`.
enum class ShareResult { Unknown, Shared, NotShared };

inline const char* Name(ShareResult result) {
    constexpr const char* kNames[] = {"Unknown", "Shared", "NotShared"};
    return kNames[static_cast<int>(result)];
}

struct ShareContent {
    std::string subject;
    std::string text;
    /// May be empty.
    std::string link;
};

/// `target` names the app that the player chose.
using ShareCallback = std::function<void(ShareResult result, const std::string& target)>;

/// The system's sheet for passing a text on to another app. Main thread.
class ShareSheet : public Service<ShareSheet> {
public:
    /// `done` runs once, when the sheet closes, so Bind it to its owner. It may be empty.
    virtual void Open(const ShareContent& content, ShareCallback done) = 0;
};

}  // namespace tuppo
