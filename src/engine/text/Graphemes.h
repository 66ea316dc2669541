#pragma once

#include <string_view>
#include <vector>

namespace tuppo {

/// Finds what a reader sees as one character: a letter with its marks, an Indic syllable joined by its
/// virama, a whole emoji sequence or flag. Cuts, carets and the choice of a font go by these. Any thread.
class Graphemes {
public:
    static constexpr char32_t kZeroWidthJoiner = 0x200D;

    /// Where each cluster of `text` begins, in order, and then text.size(); just {0} for empty text.
    static std::vector<std::size_t> Boundaries(std::u32string_view text);
    /// The last boundary before `position` (0 at the start), and the first after it (the end at the
    /// end): where a caret steps to, and what a deletion takes away.
    static std::size_t Previous(std::u32string_view text, std::size_t position);
    static std::size_t Next(std::u32string_view text, std::size_t position);

    /// Format characters that no font needs to draw: joiners, variation selectors, tags and the like.
    static bool IsIgnorable(char32_t character);
    /// Nothing but spaces of any script and such format characters: a text that shows nothing.
    static bool IsBlank(std::u32string_view text);
};

}  // namespace tuppo
