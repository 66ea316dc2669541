#pragma once

#include "engine/window/Desktop.h"
#include "platform/Clipboard.h"

namespace tuppo::standins {

/// The desktop's clipboard, where there is a real window.
class LocalClipboard : public Clipboard {
public:
    void SetText(const std::string& text) override {
        copied = text;
        Desktop::SetClipboard(text);
    }

    /// What the game copied last.
    static const std::string& Copied() { return static_cast<LocalClipboard&>(Get()).copied; }

private:
    std::string copied;
};

}  // namespace tuppo::standins
