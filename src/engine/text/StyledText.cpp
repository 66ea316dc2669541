#include "engine/text/StyledText.h"

#include "engine/base/Strings.h"
#include "engine/text/Graphemes.h"

namespace tuppo {
namespace {

/// Stands for a literal "<". Unicode sets this code point aside for a program's own use.
constexpr char32_t kLiteralBracket = U'\uFDD0';
constexpr std::u32string_view kOpen = U"<color=";
constexpr std::u32string_view kClose = U"</color>";
/// More than any box can show; it bounds the work that a hostile name can cause.
constexpr std::size_t kMaxCharacters = 3000;

}  // namespace

StyledText StyledText::Parse(std::string_view markup) {
    std::u32string decoded = DecodeUtf8(FirstCharacters(markup, kMaxCharacters + 1));
    // The character after the cut tells whether the cut parts one that a reader sees, which is then
    // left out whole.
    if (decoded.size() > kMaxCharacters) decoded.resize(Graphemes::Previous(decoded, decoded.size()));
    StyledText text;
    std::vector<std::optional<Color>> colors = {std::nullopt};
    for (std::u32string_view rest = decoded; !rest.empty();) {
        if (rest.starts_with(kClose) && colors.size() > 1) {
            colors.pop_back();
            rest.remove_prefix(kClose.size());
            continue;
        }
        if (const std::size_t end = rest.starts_with(kOpen) ? rest.find(U'>') : rest.npos; end != rest.npos) {
            if (const auto color = Color::Parse(EncodeUtf8(rest.substr(kOpen.size(), end - kOpen.size())))) {
                colors.push_back(color);
                rest.remove_prefix(end + 1);
                continue;
            }
        }
        text.characters += rest.front() == kLiteralBracket ? U'<' : rest.front();
        text.colors.push_back(colors.back());
        rest.remove_prefix(1);
    }
    return text;
}

std::string StyledText::Escape(std::string_view text) {
    return Replace(text, "<", EncodeUtf8({&kLiteralBracket, 1}));
}

}  // namespace tuppo
