#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

// What the match screens share.
namespace tuppo {

class Image;

inline constexpr const char* kPvpButtonEnabled = "Textures/Pvp/ticket-pvp-btn-enable";
inline constexpr const char* kPvpButtonDisabled = "Textures/Pvp/ticket-pvp-btn-disable";
inline constexpr int kPvpInvitesPerDay = 5;

void ShowPvpToast(std::string_view term);

/// Tells the player why a request failed: with the term listed for the server's code, or else as a
/// connection error.
void ShowPvpError(std::string_view errorText = "",
                  std::initializer_list<std::pair<int, std::string_view>> termsByCode = {});

/// A skin without a picture shows as skin 0.
void ShowTuppo(Image& image, int skinId);

/// The picture of a ranking's `rewardLabel`.
void ShowPvpGift(Image& image, std::string_view rewardLabel);

}  // namespace tuppo
