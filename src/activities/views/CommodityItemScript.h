#pragma once

#include "activities/ActivityRecords.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace tuppo {

class Button;
class Image;
class Text;

/// One row of the offer list: the offer's items, its remaining count and its button.
///
/// Taking an offer tells the promotion's listener and nothing more: no item is granted or counted.
class CommodityItemScript : public Component {
public:
    /// `commodity` must outlive the row. Throws when a picture has no address.
    void BindData(const std::string& acitvityId, CommodityGroup& commodity);
    /// Replaces the items, unless there are none.
    void LoadAllProp(const std::vector<PropGroup>& propGroups);
    /// Shows the stored count, and greys the row when nothing remains.
    void UpdateRemainedStatus();

    void ShowAd(const std::string& placement);
    void ShowRewardVideo(const std::string& placement);
    void GainFree();

private:
    static constexpr const char* propObjectPrefabAssetPath = "Prefabs/PropObjectPrefab";

    void OnCreate() override;
    void BindButton();
    void SetLabel(const std::string& wordKey);
    void HideLogo();

    Node* propObjectContent = nullptr;
    Button* btn = nullptr;
    Text* btnText = nullptr;
    Image* BtnLogoImg = nullptr;
    Text* remainNumText = nullptr;
    /// The template's bare shape, for a button that has no picture.
    Sprite blankButton;
    std::string placementId;
    CommodityGroup* commodityGroup = nullptr;
    std::string ActivityID;
};

}  // namespace tuppo
