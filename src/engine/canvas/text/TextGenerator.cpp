/*
 * Joins fonts to the layout code, to measure strings, lay them out or add their quads to a mesh
 * without a component. A null font is first replaced by the default one, then a TextLayout runs
 * over the font's face. Measuring takes only the size of that layout, while Populate passes the
 * whole of it on with the font's atlas.
 */
#include "engine/canvas/text/TextGenerator.h"

#include "engine/canvas/font/Font.h"
#include "engine/canvas/text/GlyphQuads.h"
#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

Ref<Font> GetFont(const TextSettings& settings) {
    return settings.font ? settings.font : Font::GetDefault();
}

}  // namespace

void TextSettings::Describe(TypeBuilder<TextSettings>& type) {
    using Self = TextSettings;
    // The members inherited from TextFormat are listed by hand, so a new one there is described to
    // scripts only once it is added here.
    type.Constructor<>()
        .Field<&Self::font>("font")
        .Field<&Self::fontSize>("fontSize")
        .Field<&Self::color>("color")
        .Field<&Self::lineSpacing>("lineSpacing")
        .Field<&Self::richText>("richText")
        .Field<&Self::alignment>("alignment")
        .Field<&Self::alignByGeometry>("alignByGeometry")
        .Field<&Self::horizontalOverflow>("horizontalOverflow")
        .Field<&Self::verticalOverflow>("verticalOverflow")
        .Field<&Self::bounds>("bounds")
        .Field<&Self::scaleFactor>("scaleFactor");
}

void TextGenerator::Describe(TypeBuilder<TextGenerator>& type) {
    type.Function<&TextGenerator::GetPreferredWidth>("GetPreferredWidth(text, settings)")
        .Function<&TextGenerator::GetPreferredHeight>("GetPreferredHeight(text, settings)");
}

TextLayout TextGenerator::LayOut(std::string_view text, const TextSettings& settings) {
    return {GetFont(settings)->GetFace(), text, settings};
}

float TextGenerator::GetPreferredWidth(std::string_view text, TextSettings settings) {
    // The settings were taken by value, so this change stays out of the caller's copy. Only line
    // feeds now end a line, and the widest line gives the result.
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    return LayOut(text, settings).GetSize().x;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextSettings& settings) {
    return LayOut(text, settings).GetSize().y;
}

void TextGenerator::Populate(VertexBuilder& mesh, std::string_view text,
                             const TextSettings& settings) {
    // Texts change every frame in a fight; one layout kept per thread keeps that off the heap.
    static thread_local TextLayout s_Layout;
    // One reference held across both calls keeps the face and the atlas those of the same living
    // font.
    const Ref<Font> font = GetFont(settings);
    s_Layout.LayOut(font->GetFace(), text, settings);
    AddGlyphQuads(mesh, s_Layout, font->GetAtlas(), settings.scaleFactor);
}

}  // namespace engine
