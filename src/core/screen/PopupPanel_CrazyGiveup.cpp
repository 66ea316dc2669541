/*
 * Registers the crazy-third give-up dialog with its two inherited press handlers.
 */
#include "core/screen/PopupPanel_CrazyGiveup.h"

#include "engine/template/ComponentRegistry.h"

namespace tuppo {

REGISTER_COMPONENT(PopupPanel_CrazyGiveup, Giveup, CloseGiveup)

}  // namespace tuppo
