#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Graphic.h"
#include "engine/text/TextLayout.h"

namespace tuppo {

/// Shows a text in its node's rectangle. By default it wraps, shrinks to fit and at last ends in an
/// ellipsis, so it never leaves its box; its letters may reach a quarter of its font size past the top
/// and the bottom, and where they would hang farther it rises into the room above them or is drawn smaller.
class Text : public Graphic {
public:
    /// Which sides of the node follow the text's own size.
    enum class Fit { None, Width, Height, Both };

    /// Shown literally, so it is safe for names and anything else from outside.
    void SetText(std::string_view text);
    /// With colour tags. Pass what comes from outside through StyledText::Escape.
    void SetRichText(std::string_view markup);
    /// The term's translation, with colour tags, and "{[name]}" replaced by the parameters.
    void SetTerm(std::string_view term);
    /// Shown literally.
    void SetParameter(const std::string& name, std::string_view value);
    void SetRichParameter(const std::string& name, std::string_view markup);
    /// What is shown, without tags.
    std::string GetText() const;

    const TextFormat& Format() const { return format; }
    void SetFormat(const TextFormat& value);
    void SetFontSize(float size);

    /// The text as it lies in the node's rectangle now.
    ArrangedText Arrange() const;

    void Configure(const Attributes& attributes) override;
    std::optional<Vec2> PixelCorner(const Rect&) const override { return Vec2(); }

private:
    void OnLayout() override;
    void BuildMesh(const Rect& rect, TextureCache& textures, Mesh& target) override;
    void Show(std::string value);
    void ShowTerm();
    void Invalidate();
    const TextLayout& Layout() const;

    std::string markup;
    std::optional<std::string> translation;
    std::map<std::string, std::string> parameters;
    TextFormat format;
    Fit fit = Fit::None;
    /// The widest that a fitted text may grow.
    float maxWidth = 1e6;
    /// Shaping waits until the text is measured or drawn.
    mutable std::optional<TextLayout> layout;
};

}  // namespace tuppo
