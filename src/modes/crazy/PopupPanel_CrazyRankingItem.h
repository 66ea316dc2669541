#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace tuppo {

class Image;
class Text;
struct CrazyRankingItem;

/// One row of the crazy-third top list.
class PopupPanel_CrazyRankingItem : public Component {
public:
    /// The plain skin for an entry that names none.
    static Sprite SkinOf(const CrazyRankingItem& entry);

    void UpdateData(const CrazyRankingItem& entry);

private:
    void OnCreate() override;

    Image* m_prizeImg = nullptr;
    Text* m_rankText = nullptr;
    Image* m_skinImg = nullptr;
    Text* m_nicknameText = nullptr;
    Text* m_idText = nullptr;
    Text* m_timeText = nullptr;
};

}  // namespace tuppo
