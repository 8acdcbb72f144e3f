/*
 * Supplies a text component's script properties, measurements and mesh, with the setting of the
 * text left to TextGenerator. GetSettings gathers the fields with the rectangle, colour and canvas
 * scale of the moment, and the measuring, layout and mesh methods pass the result on with a
 * string. No layout is kept here, so each of these calls reads the markup and breaks the lines
 * afresh.
 */
#include "engine/canvas/text/Text.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/font/Font.h"
#include "engine/render/Texture.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void Text::Describe(TypeBuilder<Text>& type) {
    // The font's field may be null while its getter puts the default font in its place, so the two
    // can differ.
    type.StoredProperty<&Text::m_Text, &Text::GetText, &Text::SetText>("text")
        .StoredProperty<&Text::m_Font, &Text::GetFont, &Text::SetFont>("font")
        .StoredProperty<&Text::m_FontSize, &Text::GetFontSize, &Text::SetFontSize>("fontSize")
        .StoredProperty<&Text::m_LineSpacing, &Text::GetLineSpacing, &Text::SetLineSpacing>(
            "lineSpacing")
        .StoredProperty<&Text::m_RichText, &Text::IsRichText, &Text::SetRichText>("richText")
        .StoredProperty<&Text::m_Alignment, &Text::GetAlignment, &Text::SetAlignment>("alignment")
        .StoredProperty<&Text::m_AlignByGeometry, &Text::AlignsByGeometry,
                        &Text::SetAlignByGeometry>("alignByGeometry")
        .StoredProperty<&Text::m_HorizontalOverflow, &Text::GetHorizontalOverflow,
                        &Text::SetHorizontalOverflow>("horizontalOverflow")
        .StoredProperty<&Text::m_VerticalOverflow, &Text::GetVerticalOverflow,
                        &Text::SetVerticalOverflow>("verticalOverflow")
        .Property<&Text::GetPreferredWidth>("preferredWidth")
        .Property<&Text::GetPreferredHeight>("preferredHeight")
        .Method<&Text::GetSettings>("GetSettings");
}

Ref<Font> Text::GetFont() const {
    return m_Font ? m_Font : Font::GetDefault();
}

float Text::GetPreferredWidth() {
    return TextGenerator::GetPreferredWidth(m_Text, GetSettings());
}

float Text::GetPreferredHeight() {
    return TextGenerator::GetPreferredHeight(m_Text, GetSettings());
}

TextSettings Text::GetSettings() const {
    // The designated initialisers must follow the order of the members in TextFormat. A field
    // added there keeps its default here until it is listed too. Without a canvas, one unit counts
    // as one pixel.
    return {{.fontSize = m_FontSize,
             .color = GetColor(),
             .lineSpacing = m_LineSpacing,
             .richText = m_RichText,
             .alignment = m_Alignment,
             .alignByGeometry = m_AlignByGeometry,
             .horizontalOverflow = m_HorizontalOverflow,
             .verticalOverflow = m_VerticalOverflow,
             .bounds = GetRect(),
             .scaleFactor = GetCanvas() ? GetCanvas()->GetScaleFactor() : 1},
            GetFont()};
}

TextLayout Text::LayOut(const std::string& text) const {
    return TextGenerator::LayOut(text, GetSettings());
}

Ref<Texture> Text::GetMainTexture() {
    return GetFont()->GetTexture();
}

LayoutSizes Text::GetLayoutSizes(int axis) {
    // The height is wrapped at the rectangle's present width, so axis 1 fits only once the width
    // is settled. Both calls are virtual, so a subclass that overrides them also changes its
    // layout.
    return {.min = 0, .preferred = axis == 0 ? GetPreferredWidth() : GetPreferredHeight()};
}

void Text::PopulateMesh(VertexBuilder& mesh) {
    TextGenerator::Populate(mesh, m_Text, GetSettings());
}

}  // namespace engine
