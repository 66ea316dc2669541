#include "modes/pvp/PvpGetSkinPanel.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "modes/pvp/PvpCommon.h"

namespace tuppo {

REGISTER_COMPONENT(PvpGetSkinPanel, Close)

void PvpGetSkinPanel::SetSkinId(int skinId) {
    // It opens from a result popup, which may have been made later and so lie above it.
    GetNode().SetAsLastSibling();
    ShowTuppo(Part<Image>("tuppoIcon"), skinId);
}

}  // namespace tuppo
