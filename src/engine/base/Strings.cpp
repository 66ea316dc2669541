/*
 * Holds the text helpers: placeholder filling, splitting, trimming, number parsing and UTF-8
 * conversion. ParseInt and ParseLong share the Parse template, while DecodeUtf8 and
 * FirstCharacters both advance through TakeCharacter and so agree on what counts as one character,
 * also in malformed text.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace tuppo {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

template <class Integer>
std::optional<Integer> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // is therefore refused instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Integer value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached as well, or "12px" would pass as 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Takes one character off the front of a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    // Indexed by sequence length: a smaller result was written with more bytes than it needs. C0
    // 80 decodes to 0, below 0x80, and is replaced.
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xE2 is 11100010, so 3 bytes. None means ASCII, and a
    // single one marks a continuation byte, which cannot begin a character.
    const std::size_t length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    char32_t character = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        // The offending byte stays in the text and is read next as the start of a character, so a
        // cut-off sequence does not swallow its neighbour.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    const bool isValid = character >= kSmallestOfLength[length] && character <= 0x10FFFF && !isSurrogate;
    return isValid ? character : kReplacementCharacter;
}

}  // namespace

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return FillPlaceholders(text, {{std::string(from), std::string(to)}});
}

std::string FillPlaceholders(std::string_view text, const Placeholders& values) {
    std::string result;
    while (!text.empty()) {
        // The first match in list order wins, so with "ab" listed after "a" the longer one is not
        // reached. Empty placeholders are skipped because they would match everywhere and remove
        // nothing, and the loop would not end.
        const auto match = std::ranges::find_if(
            values, [&](const auto& entry) { return !entry.first.empty() && text.starts_with(entry.first); });
        if (match == values.end()) {
            result += text.front();
            text.remove_prefix(1);
        } else {
            result += match->second;
            text.remove_prefix(match->first.size());
        }
    }
    return result;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one piece, so an empty text gives one empty piece and "a,,b" gives three.
    std::vector<std::string> pieces(1);
    for (const char each : text) {
        if (each == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += each;
        }
    }
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& each : result) {
        if (each >= 'A' && each <= 'Z') each = static_cast<char>(each - 'A' + 'a');
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return Parse<std::int64_t>(text);
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) result += TakeCharacter(text);
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned kLeadOfLength[] = {0, 0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t character : text) {
        const int length = character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
        // The lead byte takes the top bits and the loop adds six at a time: U+20AC has length 3
        // and becomes E2 82 AC.
        result += static_cast<char>(kLeadOfLength[length] | character >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) result += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return result;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
    // What TakeCharacter consumed is the difference in size. The original bytes are copied, so
    // malformed ones are counted but not replaced.
    return std::string(text.substr(0, text.size() - rest.size()));
}

}  // namespace tuppo
