#pragma once

#include "engine/scene/Node.h"
#include "platform/ShareSheet.h"

namespace tuppo::standins {

/// A share sheet drawn in the window. Its one target is the clipboard, and copying counts as sharing.
class LocalShareSheet : public ShareSheet {
public:
    void Open(const ShareContent& content, ShareCallback done) override;

private:
    void Close(ShareResult result, const std::string& target);

    Handle<Node> sheet;
    ShareCallback report;
};

}  // namespace tuppo::standins
