#pragma once

#include <span>
#include <string>

#include "modes/adventure/AdventureResultPopup.h"

namespace tuppo {

class Image;
class Text;
struct AdventurePrize;

/// Grants and shows the prize of a won adventure level.
class AdventureSuccessPanel : public AdventureResultPopup<AdventureSuccessPanel> {
public:
    static constexpr const char* kTemplate = "Prefabs/PopupPanel/AdventureSuccessPanel";

    /// An unknown code counts as no prize.
    void RefreshUI(const std::string& prizeId);

private:
    void OnCreate() override;
    void Grant(const AdventurePrize& prize);
    void GrantOneOf(std::span<const int> skins);
    static void AddSkinToServer(int skinId);

    Node* _emptyLayout = nullptr;
    Node* _defaultLayout = nullptr;
    Image* _defaultIcon = nullptr;
    Node* _ultimateLayout = nullptr;
    Text* _prizeType = nullptr;
    Text* _prizeName = nullptr;
};

}  // namespace tuppo
