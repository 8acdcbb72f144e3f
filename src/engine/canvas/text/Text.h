#pragma once

#include <string>

#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/layout/LayoutSource.h"
#include "engine/canvas/text/TextGenerator.h"

namespace engine {

/// Shows a string. Unit `i` of its UTF-16 form owns the vertices from `4 * i` (see
/// `AddGlyphQuads`); `ReadMarkup` lists the tags of rich text.
class Text : public Graphic, public LayoutSource {
public:
    static void Describe(TypeBuilder<Text>& type);

    const std::string& GetText() const { return m_Text; }
    virtual void SetText(const std::string& text) { SetAndReflow(m_Text, text); }

    /// The default font, unless another is set.
    Ref<Font> GetFont() const;
    void SetFont(const Ref<Font>& font) { SetAndReflow(m_Font, font); }
    int GetFontSize() const { return m_FontSize; }
    void SetFontSize(int size) { SetAndReflow(m_FontSize, size); }
    float GetLineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing) { SetAndReflow(m_LineSpacing, spacing); }
    bool IsRichText() const { return m_RichText; }
    void SetRichText(bool isRich) { SetAndReflow(m_RichText, isRich); }
    Alignment GetAlignment() const { return m_Alignment; }
    void SetAlignment(Alignment alignment) { SetAndRebuild(m_Alignment, alignment); }
    bool AlignsByGeometry() const { return m_AlignByGeometry; }
    void SetAlignByGeometry(bool aligns) { SetAndRebuild(m_AlignByGeometry, aligns); }
    HorizontalOverflow GetHorizontalOverflow() const { return m_HorizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow mode) {
        SetAndReflow(m_HorizontalOverflow, mode);
    }
    VerticalOverflow GetVerticalOverflow() const { return m_VerticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow mode) { SetAndRebuild(m_VerticalOverflow, mode); }

    /// In canvas units: the width without wrapping, and the height at the rectangle's width.
    virtual float GetPreferredWidth();
    virtual float GetPreferredHeight();

    /// Everything but the string, for the rectangle and the canvas as they are now.
    TextSettings GetSettings() const;
    /// Where any string's characters and lines would be in this text's rectangle.
    TextLayout LayOut(const std::string& text) const;

    Ref<Texture> GetMainTexture() override;
    LayoutSizes GetLayoutSizes(int axis) override;

protected:
    void PopulateMesh(VertexBuilder& mesh) override;
    bool IsPixelAligned() const override { return true; }

    /// A subclass that writes it directly marks what is dirty itself.
    std::string m_Text;

private:
    template <class T>
    void SetAndReflow(T& field, const T& value) {
        if (field == value) return;
        SetAndRebuild(field, value);
        SetLayoutDirty();
    }

    Ref<Font> m_Font;
    int m_FontSize = TextFormat().fontSize;
    float m_LineSpacing = 1;
    bool m_RichText = true;
    Alignment m_Alignment = Alignment::UpperLeft;
    bool m_AlignByGeometry = false;
    HorizontalOverflow m_HorizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow m_VerticalOverflow = VerticalOverflow::Truncate;
};

}  // namespace engine
