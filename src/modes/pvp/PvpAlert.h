#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace tuppo {

/// The base of a dialog that is made under "Home" for each opening and destroys itself when it closes.
class PvpAlert : public Component {
public:
    /// Takes no more presses, shrinks away and is destroyed.
    void Close();

protected:
    /// Destroys the dialog that `current` refers to, and opens a new one in its place.
    template <class T>
    static T& Replace(Handle<T>& current, std::string_view templatePath) {
        if (current) current->GetNode().Destroy();
        current = Make(templatePath).template Get<T>();
        return *current;
    }

    /// Plays the opening animation on the dialog's background and body.
    void Open(Node& backgroundNode, Node& bodyNode);
    bool IsClosing() const { return isClosing; }

private:
    static Node& Make(std::string_view templatePath);

    Node* background = nullptr;
    Node* body = nullptr;
    bool isClosing = false;
};

}  // namespace tuppo
