#pragma once

#include "standins/server/Call.h"

/// Who the players are and what they wear.
namespace tuppo::standins::players {

inline constexpr int kSkinCount = 41;

Json Login(const Call& call);
Json FindCountry(const Call& call);
Json UpdateSkin(const Call& call);

/// The id in the request's member `key`; the player is entered when this is their first request.
std::string Enrol(const Call& call, const char* key = "unionId");
void Rename(const Call& call, const std::string& player, const std::string& nickname);
/// Takes a skin as uploads number it, from 1; 0 and -1 mean that the skin has not changed.
void WearUploadedSkin(const Call& call, const std::string& player, int64_t skinNumber);

}  // namespace tuppo::standins::players
