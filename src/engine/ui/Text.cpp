/*
 * Shows plain, rich or translated text as textured quads. The setters for all three end in Show,
 * which stores the markup and drops the layout parsed from it. Layout parses again when next
 * asked, and OnLayout, Arrange and BuildMesh all work from that one result. A translated term is
 * kept with its placeholders unfilled, so that a changed parameter can fill them anew.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/base/Strings.h"
#include "engine/render/TextureCache.h"
#include "engine/template/Attributes.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/text/Localization.h"

namespace tuppo {

REGISTER_COMPONENT(Text)

void Text::Configure(const Attributes& attributes) {
    SetColor(attributes.GetColor("color"));
    format.fontSize = attributes.GetFloat("fontSize", format.fontSize);
    format.smallestScale = attributes.GetFloat("smallestScale", format.smallestScale);
    format.lineHeight = attributes.GetFloat("lineHeight", format.lineHeight);
    format.alignment = attributes.GetAlignment("align", format.alignment);
    format.wraps = attributes.GetBool("wrap", format.wraps);
    format.overflows = attributes.GetBool("overflow");
    fit = static_cast<Fit>(attributes.GetChoice("fit", {"none", "width", "height", "both"}));
    maxWidth = attributes.GetFloat("maxWidth", maxWidth);
    SetText(attributes.GetString("text"));
    // A term, where there is one, replaces the text set just before.
    if (!attributes.Has("term")) return;
    const std::string term = attributes.GetString("term");
    if (!Localization::AllTerms().contains(term)) attributes.Fail("missing term " + term);
    SetTerm(term);
}

void Text::SetText(std::string_view text) {
    // Escaped, so that characters with a meaning in markup show as themselves.
    SetRichText(StyledText::Escape(text));
}

void Text::SetRichText(std::string_view value) {
    // Forgets the term, or the next parameter to be set would bring it back over this text.
    translation.reset();
    Show(std::string(value));
}

void Text::SetTerm(std::string_view term) {
    translation = Localization::Translate(term);
    ShowTerm();
}

void Text::SetParameter(const std::string& name, std::string_view value) {
    SetRichParameter(name, StyledText::Escape(value));
}

void Text::SetRichParameter(const std::string& name, std::string_view value) {
    // Stored under the placeholder as the translation spells it, so "count" becomes "{[count]}".
    // Parameters are kept even without a term and may be set before it.
    parameters["{[" + name + "]}"] = value;
    if (translation) ShowTerm();
}

void Text::ShowTerm() {
    Show(FillPlaceholders(*translation, {parameters.begin(), parameters.end()}));
}

void Text::Show(std::string value) {
    // Setting the same text again costs neither a new layout nor a new mesh.
    if (markup == value) return;
    markup = std::move(value);
    layout.reset();
    Invalidate();
}

std::string Text::GetText() const {
    return EncodeUtf8(StyledText::Parse(markup).characters);
}

void Text::SetFormat(const TextFormat& value) {
    format = value;
    // The parsed layout can stay, since the format is handed to it only when it measures or
    // arranges.
    Invalidate();
}

void Text::SetFontSize(float size) {
    format.fontSize = size;
    Invalidate();
}

void Text::Invalidate() {
    SetVerticesDirty();
    if (fit != Fit::None) GetNode().MarkLayoutDirty();
}

const TextLayout& Text::Layout() const {
    // The reference holds until Show next drops the layout.
    return layout ? *layout : layout.emplace(StyledText::Parse(markup));
}

ArrangedText Text::Arrange() const {
    return Layout().Arrange(format, GetNode().LocalRect());
}

void Text::OnLayout() {
    if (fit == Fit::None) return;
    const Vec2 size = GetNode().Size();
    // When only the height fits, the text is measured at the node's present width, which it keeps;
    // otherwise at maxWidth.
    const Vec2 wanted = Layout().Measure(format, fit == Fit::Height ? size.x : maxWidth);
    GetNode().SetSize(
        {fit == Fit::Height ? size.x : std::min(wanted.x, maxWidth), fit == Fit::Width ? size.y : wanted.y});
}

void Text::BuildMesh(const Rect& rect, TextureCache& textures, Mesh& target) {
    const ArrangedText text = Layout().Arrange(format, rect);
    const float pixelsPerUnit = Canvas::PixelsPerUnit();
    // Glyphs are requested at their size in screen pixels, and never below one.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize * pixelsPerUnit)));
    for (const PlacedGlyph& placed : text.glyphs) {
        const Vec2 exact = (placed.pen + placed.shaped.offset * text.fontSize) * pixelsPerUnit;
        // The pen snaps to whole pixels, and the fraction lost in x picks one of kPhases variants
        // of the glyph. With 4 phases, 10.6 would give pixel 10 and phase 2. In y there are no
        // variants, so it is rounded.
        const Vec2 pen(std::floor(exact.x), std::round(exact.y));
        const int phase = static_cast<int>((exact.x - pen.x) * GlyphKey::kPhases);
        const GlyphRegion& glyph =
            textures.Glyph({placed.shaped.font, placed.shaped.glyph, pixelSize, phase});
        if (glyph.region.texture == 0) continue;
        // A glyph's own colour still fades with the whole text: 0.5 under a text alpha of 0.5
        // gives 0.25.
        const Color tint =
            placed.color ? placed.color->WithAlpha(placed.color->a * GetColor().a) : GetColor();
        // A glyph with colours of its own takes only the alpha, as a tint would distort them.
        const Color color = glyph.isColor ? Color::White().WithAlpha(tint.a) : tint;
        target.AddQuad({(pen + glyph.box.min) / pixelsPerUnit, (pen + glyph.box.max) / pixelsPerUnit},
                       glyph.region, color);
    }
}

}  // namespace tuppo
