/*
 * Hands its node to Scenes on start, which keeps it across scene changes.
 */
#include "shell/widgets/DontDestoryOnLoad.h"

#include "engine/scene/Scenes.h"
#include "engine/template/ComponentRegistry.h"

namespace tuppo {

REGISTER_COMPONENT(DontDestoryOnLoad)

void DontDestoryOnLoad::OnStart() {
    Scenes::KeepAcrossScenes(GetNode());
}

}  // namespace tuppo
