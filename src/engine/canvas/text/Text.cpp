#include "engine/canvas/text/Text.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/font/Font.h"
#include "engine/render/Texture.h"
#include "engine/script/TypeBuilder.h"

namespace engine {

void Text::Describe(TypeBuilder<Text>& type) {
    type.Stored<&Text::m_Text>("text")
        .Stored<&Text::m_Font>("font")
        .Stored<&Text::m_FontSize>("fontSize")
        .Stored<&Text::m_LineSpacing>("lineSpacing")
        .Stored<&Text::m_RichText>("richText")
        .Stored<&Text::m_Alignment>("alignment")
        .Stored<&Text::m_AlignByGeometry>("alignByGeometry")
        .Stored<&Text::m_HorizontalOverflow>("horizontalOverflow")
        .Stored<&Text::m_VerticalOverflow>("verticalOverflow")
        .Property<&Text::GetText, &Text::SetText>("text")
        .Property<&Text::GetFont, &Text::SetFont>("font")
        .Property<&Text::GetFontSize, &Text::SetFontSize>("fontSize")
        .Property<&Text::GetLineSpacing, &Text::SetLineSpacing>("lineSpacing")
        .Property<&Text::IsRichText, &Text::SetRichText>("richText")
        .Property<&Text::GetAlignment, &Text::SetAlignment>("alignment")
        .Property<&Text::AlignsByGeometry, &Text::SetAlignByGeometry>("alignByGeometry")
        .Property<&Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow>("horizontalOverflow")
        .Property<&Text::GetVerticalOverflow, &Text::SetVerticalOverflow>("verticalOverflow")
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
    return {.min = 0, .preferred = axis == 0 ? GetPreferredWidth() : GetPreferredHeight()};
}

void Text::PopulateMesh(VertexBuilder& mesh) {
    TextGenerator::Populate(mesh, m_Text, GetSettings());
}

}  // namespace engine
