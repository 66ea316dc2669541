#pragma once

#include "engine/template/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/popups/PopUpManager.h"
#include "support/game/NetTest.h"

namespace tuppo {

/// A stage with nothing on it but the popup layer, for tests of one popup against chosen replies.
class PopupTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        Node& home = Build(R"(<image name="Home" anchor="fill" color="lawn"/>)");
        Popups().SetRoot(Templates::Instantiate("Prefabs/PopupPanel/PopupPanel", home));
    }

    static PopUpManager& Popups() { return PopUpManager::Instance(); }
    /// Until a popup has scaled in or out.
    void Settle() { Wait(0.4); }

    /// The file name of the picture that a part shows.
    static std::string PictureOf(const Node& node) {
        const std::string& path = node.Get<Image>().GetSprite().Name();
        return path.substr(path.rfind('/') + 1);
    }
    static std::vector<Node*> ActiveChildren(std::string_view parent) {
        const Node* node = FindVisible(parent);
        std::vector<Node*> children = node ? node->Children() : std::vector<Node*>();
        std::erase_if(children, [](const Node* child) { return !child->IsActive(); });
        return children;
    }

    /// Drags the list upward until it moves no more.
    void DragToEnd(std::string_view list) {
        const Vec2 middle = Screen::CenterOf(*FindVisible(list));
        const Node& content = FindVisible(list)->At("Viewport").Child(0);
        for (float before = -1; before != content.Position().y;) {
            before = content.Position().y;
            screen.Drag(middle, {middle.x, 1});
            Wait(1);
        }
    }
    static bool IsInside(const Node& item, std::string_view list) {
        return FindVisible(list)->WorldRect().Intersection(item.WorldRect()) == item.WorldRect();
    }
};

}  // namespace tuppo
