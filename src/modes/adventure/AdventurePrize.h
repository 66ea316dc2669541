#pragma once

#include <string_view>

namespace tuppo {

/// What one of the server's prize codes stands for.
struct AdventurePrize {
    enum class Kind { GeneralSkin, RareSkin, Picture, AllRareSkins };

    /// Null for the code of no prize, and for any unknown one.
    static const AdventurePrize* Find(std::string_view code);

    std::string_view code;
    Kind kind;
    std::string_view typeTerm;
    std::string_view nameTerm;
};

}  // namespace tuppo
