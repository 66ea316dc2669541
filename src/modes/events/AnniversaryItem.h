#pragma once

#include "engine/base/DateTime.h"
#include "engine/scene/Node.h"

namespace tuppo {

class Image;
class Text;

/// One day of the anniversary calendar: still locked, passed, today or missed.
class AnniversaryItem : public Component {
public:
    /// `day` is at 00:00.
    void Init(const DateTime& day);

private:
    void OnCreate() override;

    Text* m_dateTxt = nullptr;
    Image* m_stateImg = nullptr;
};

}  // namespace tuppo
