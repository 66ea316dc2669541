/*
 * Splits UTF-32 text into the clusters that a reader takes for one character, and tells which
 * characters show nothing. Boundaries copies the text to UTF-16 with an index back to its
 * characters, lets ICU propose the breaks, and drops those that JoinsSyllable finds inside a
 * syllable. Previous and Next build that list anew on each call, so each costs a pass over the
 * whole text.
 */
#include "engine/text/Graphemes.h"

#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace tuppo {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

using BreakIterator = std::unique_ptr<UBreakIterator, decltype(&ubrk_close)>;

/// Opening an iterator copies its rules, so each thread keeps one.
UBreakIterator& CharacterBreaks() {
    // When the opening throws, the variable stays uninitialised, so the thread's next call tries
    // again.
    thread_local const BreakIterator iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        BreakIterator opened(ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &status), ubrk_close);
        if (U_FAILURE(status)) throw std::runtime_error("the character rules of ICU are missing");
        return opened;
    }();
    return *iterator;
}

UScriptCode ScriptOf(char32_t character) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(static_cast<UChar32>(character), &status);
}

/// A virama or an invisible stacker joins the consonants around it into one syllable, which the
/// extended cluster rules of this ICU do not yet see. Tamil and Sinhala show the virama as a sign of its
/// own, and join only where a joiner asks for it.
bool JoinsSyllable(std::u32string_view text, std::size_t boundary) {
    // The boundary must lie from 1 to text.size() - 1, so that both neighbours exist. For
    // Devanagari ka, virama, ssa and boundary 2, text[1] is the virama and text[2] a consonant of
    // its script, so the break goes. With a joiner after the virama the boundary is 3, and the
    // step back finds the same virama.
    std::size_t before = boundary - 1;
    const bool isJoined = text[before] == Graphemes::kZeroWidthJoiner;
    if (isJoined && before > 0) --before;
    const auto category = [](char32_t each) {
        return u_getIntPropertyValue(static_cast<UChar32>(each), UCHAR_INDIC_SYLLABIC_CATEGORY);
    };
    const int linker = category(text[before]);
    const UScriptCode script = ScriptOf(text[before]);
    const bool showsItsVirama = script == USCRIPT_TAMIL || script == USCRIPT_SINHALA;
    const bool links =
        linker == U_INSC_INVISIBLE_STACKER || (linker == U_INSC_VIRAMA && (isJoined || !showsItsVirama));
    return links && category(text[boundary]) == U_INSC_CONSONANT && ScriptOf(text[boundary]) == script;
}

}  // namespace

std::vector<std::size_t> Graphemes::Boundaries(std::u32string_view text) {
    // ICU counts in UTF-16. A surrogate code point from damaged text stands alone as a replacement.
    std::u16string units;
    // One entry for each UTF-16 unit and one for the end: "a" and U+1F600 give 0, 1, 1, 2, so a
    // break at unit 3 maps to character 2.
    std::vector<std::size_t> characterAt;
    units.reserve(text.size());
    characterAt.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t each =
            (text[i] >= 0xD800 && text[i] <= 0xDFFF) || text[i] > 0x10FFFF ? kReplacementCharacter : text[i];
        characterAt.push_back(i);
        if (each < 0x10000) {
            units += static_cast<char16_t>(each);
        } else {
            // U+1F600 gives 0xD7C0 + 0x7D = 0xD83D, then 0xDC00 | 0x200 = 0xDE00.
            units += static_cast<char16_t>(0xD7C0 + (each >> 10));
            units += static_cast<char16_t>(0xDC00 | (each & 0x3FF));
            characterAt.push_back(i);
        }
    }
    characterAt.push_back(text.size());

    UBreakIterator& breaks = CharacterBreaks();
    UErrorCode status = U_ZERO_ERROR;
    ubrk_setText(&breaks, units.data(), static_cast<std::int32_t>(units.size()), &status);
    if (U_FAILURE(status)) throw std::runtime_error("ICU cannot take the text");
    std::vector<std::size_t> boundaries = {0};
    for (std::int32_t unit = ubrk_following(&breaks, 0); unit != UBRK_DONE; unit = ubrk_next(&breaks)) {
        const std::size_t boundary = characterAt[static_cast<std::size_t>(unit)];
        if (boundary < text.size() && JoinsSyllable(text, boundary)) continue;
        boundaries.push_back(boundary);
    }
    // The iterator outlives this call and ICU keeps a pointer to the text, not a copy, so it must
    // let go of the units before they are destroyed.
    ubrk_setText(&breaks, nullptr, 0, &status);
    if (boundaries.back() != text.size()) boundaries.push_back(text.size());
    return boundaries;
}

std::size_t Graphemes::Previous(std::u32string_view text, std::size_t position) {
    const std::vector<std::size_t> boundaries = Boundaries(text);
    // With boundaries 0, 2, 3, position 2 gives 0. The clamp makes position 9 act as 3 and give 2;
    // without it the result would be the end itself.
    const auto after = std::ranges::lower_bound(boundaries, std::min(position, text.size()));
    return after == boundaries.begin() ? 0 : *(after - 1);
}

std::size_t Graphemes::Next(std::u32string_view text, std::size_t position) {
    const std::vector<std::size_t> boundaries = Boundaries(text);
    const auto after = std::ranges::upper_bound(boundaries, position);
    return after == boundaries.end() ? text.size() : *after;
}

bool Graphemes::IsIgnorable(char32_t character) {
    return u_hasBinaryProperty(static_cast<UChar32>(character), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool Graphemes::IsBlank(std::u32string_view text) {
    // Empty text counts as blank.
    return std::ranges::all_of(
        text, [](char32_t each) { return IsIgnorable(each) || u_isUWhiteSpace(static_cast<UChar32>(each)); });
}

}  // namespace tuppo
