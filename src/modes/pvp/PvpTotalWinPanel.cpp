/*
 * Asks for the first 99 places, of which three stand on the podium and the list shows the rest.
 */
#include "modes/pvp/PvpTotalWinPanel.h"

#include "engine/template/ComponentRegistry.h"

namespace tuppo {
namespace {

constexpr int kPageSize = 99;
constexpr int kPodiumPlaces = 3;

}  // namespace

REGISTER_COMPONENT(PvpTotalWinPanel, Close)

void PvpTotalWinPanel::RefreshUI() {
    RequestRanking(kPageSize, kPodiumPlaces);
}

}  // namespace tuppo
