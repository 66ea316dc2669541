#pragma once

#include <string>

#include "shell/popups/Popup.h"

namespace tuppo {

class Image;

/// The poster that the game configuration names. A tap on it opens its link.
class PopupPanel_Ad : public Popup<PopupPanel_Ad> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/PopupAdPanel";

    void setData(const Sprite& picture, const std::string& link);
    void turn();
    void CloseAd();

private:
    void OnCreate() override;

    Sprite poster;
    std::string turnUrl;
    Image* image = nullptr;
};

}  // namespace tuppo
