#pragma once

#include "standins/server/Call.h"

/// Adventure results and the prizes that they win.
namespace tuppo::standins::adventure {

/// Draws and records the prize of a won level.
Json UploadResult(const Call& call);
/// The prizes of a player, newest first.
Json ListPrizes(const Call& call);
/// Learns which skin the client drew for a skin prize.
Json AddSkin(const Call& call);

}  // namespace tuppo::standins::adventure
