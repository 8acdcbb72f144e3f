/*
 * Lays out text with the default font and checks line breaks, markup, measures, alignment, caret
 * places and the final glyph quads. Most tests lay out a string in a box 100 wide and compare the
 * lines as plain text through Shown; the last two go on through an atlas to vertices. Indices
 * count UTF-16 units of the source text, tags included, and y grows upward.
 */
#include <gmock/gmock.h>

#include "engine/base/Utf16.h"
#include "engine/canvas/font/FontFace.h"
#include "engine/canvas/font/GlyphAtlas.h"
#include "engine/canvas/geometry/VertexBuilder.h"
#include "engine/canvas/text/GlyphQuads.h"
#include "engine/canvas/text/TextFormat.h"
#include "engine/canvas/text/TextLayout.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Ideographs are squares of the font size, so five fill a line.
const TextFormat kFormat{.fontSize = 20, .bounds = {0, 0, 100, 200}};

TextLayout Lay(std::string_view text, const TextFormat& format = kFormat) {
    return {FontFace::GetDefault(), text, format};
}

/// What shows, with a bar between lines and a hash for a quad.
std::string Shown(std::string_view text, const TextFormat& format = kFormat) {
    const TextLayout layout = Lay(text, format);
    std::string shown;
    for (const TextLayout::Line& line : layout.GetLines()) {
        // Lines past the visible count were truncated, so they are left out together with their
        // bars.
        if (line.end > layout.GetVisibleCount()) break;
        if (&line != &layout.GetLines().front()) shown += '|';
        // Units of other kinds, such as tags, add nothing to the result.
        for (const StyledUnit& unit :
             layout.GetUnits().subspan(line.start, line.end - line.start)) {
            if (unit.kind == StyledUnit::Kind::Character) AppendUtf8(shown, unit.character);
            if (unit.kind == StyledUnit::Kind::Quad) shown += '#';
        }
    }
    return shown;
}

VertexBuilder MakeQuads(std::string_view text, float scale = 1) {
    // The atlas is gone when the mesh returns, which is enough for checking positions and
    // coordinates. Its side of 512 is used again in the last test to turn uv into texels.
    GlyphAtlas atlas(FontFace::GetDefault(), 512);
    VertexBuilder mesh;
    AddGlyphQuads(mesh, Lay(text), atlas, scale);
    return mesh;
}

TEST(TextLayout, BreaksLines) {
    // A closing mark may not begin a line, so it pulls the character before it down, and an
    // opening bracket may not end one. Blanks hang past the edge, a no-break space gives no place
    // to break, and a word too long for a line is cut. The quad is 40 * 2 = 80 wide and fills the
    // second line with one ideograph. A first line taller than the box still shows.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五", "一二三四五"},
        {"一二三四五六", "一二三四五|六"},
        {"一二三四五。", "一二三四|五。"},
        {"一二三四「五」", "一二三四|「五」"},
        {"一二三四five", "一二三四|five"},
        {"hello wonderful", "hello |wonderful"},
        {"一二三四五   六", "一二三四五   |六"},
        {"ＡＢ\u00A00000000", "ＡＢ\u00A000000|00"},
        {"000000000000", "000000000|000"},
        {"a\r\n\nb\n", "a||b|"},
        {"一二三四<color=red>五六</color>", "一二三四五|六"},
        {"一二<quad size=40 width=2 />三", "一二|#三"},
        {"<size=300>一二</size>", "一"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text), shown);
}

TEST(TextLayout, LaidOutAgainIsLikeANewLayout) {
    // A kept layout goes from long wrapped rich text to short text and back.
    const TextFormat right{
        .fontSize = 20, .alignment = Alignment::UpperRight, .bounds = {0, 0, 100, 200}};
    const char* texts[] = {"一二三四五六七<color=red>八</color>\n九", "-128", "", "一二三四五六七"};
    // One object takes the texts in turn, so anything left over from a longer text would differ
    // from a fresh layout.
    TextLayout kept;
    for (const char* text : texts) {
        kept.LayOut(FontFace::GetDefault(), text, right);
        const TextLayout fresh = Lay(text, right);
        // The counts must match before the loops below index both layouts with the same number.
        ASSERT_EQ(kept.GetUnits().size(), fresh.GetUnits().size()) << text;
        ASSERT_EQ(kept.GetLines().size(), fresh.GetLines().size()) << text;
        EXPECT_EQ(kept.GetVisibleCount(), fresh.GetVisibleCount()) << text;
        EXPECT_EQ(kept.GetSize(), fresh.GetSize()) << text;
        for (size_t i = 0; i < fresh.GetLines().size(); ++i) {
            EXPECT_EQ(kept.GetLines()[i].left, fresh.GetLines()[i].left) << text;
            EXPECT_EQ(kept.GetLines()[i].width, fresh.GetLines()[i].width) << text;
            EXPECT_EQ(kept.GetLines()[i].baseline, fresh.GetLines()[i].baseline) << text;
        }
        for (size_t i = 0; i < fresh.GetCharacters().size(); ++i) {
            EXPECT_EQ(kept.GetCharacters()[i].position, fresh.GetCharacters()[i].position) << text;
            EXPECT_EQ(kept.GetUnits()[i].color, fresh.GetUnits()[i].color) << text;
        }
    }
}

TEST(TextLayout, ShowsBrokenMarkupAndBadBytesSensibly) {
    TextFormat format = kFormat;
    // Nothing wraps, so only the reading of markup decides the result.
    format.horizontalOverflow = HorizontalOverflow::Overflow;
    // A known tag left open or given a bad value is still hidden, while a stray closing tag, an
    // unknown tag or a lone bracket stays as text. Each bad byte becomes one replacement
    // character.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=red>open", "open"},
        {"stray</size>", "stray</size>"},
        {"1<2 <size=9>3>2</size>", "1<2 3>2"},
        {"<blink>a<", "<blink>a<"},
        {"<color=#zz><size=nan>a</size></color>", "a"},
        {"<quad size=-4 width=1e30/>", "#"},
        {"a\xFF\xE4\xB8", "a\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text, format), shown);

    format.richText = false;
    EXPECT_EQ(Shown("<size=9>a</size>", format), "<size=9>a</size>");
}

TEST(TextLayout, NestsColoursAndSizesAndKeepsTheTextsAlpha) {
    TextFormat format = kFormat;
    // The tags set no alpha, so the text's own 0.2 stays: 0.2 * 255 = 51.
    format.color = Color(0, 0, 1, 0.2f);
    std::vector<std::pair<Color32, float>> styles;
    for (const StyledUnit& unit :
         ReadMarkup("<color=#f00>a<size=30><color=#00ff00>b</color>c</size></color>d", format)) {
        if (unit.kind == StyledUnit::Kind::Character) styles.emplace_back(unit.color, unit.size);
    }
    // The third character comes after the inner colour has closed but before the size has, so it
    // is red again and still 30.
    EXPECT_THAT(
        styles,
        ElementsAre(std::pair(Color32(255, 0, 0, 51), 20), std::pair(Color32(0, 255, 0, 51), 30),
                    std::pair(Color32(255, 0, 0, 51), 30), std::pair(Color32(0, 0, 255, 51), 20)));
}

TEST(TextLayout, MeasuresBlanksLinesAndSpacing) {
    const Vector2 line = Lay("中").GetSize();
    EXPECT_EQ(line.x, 20);
    // Empty text still has the height of one line, so a caret has somewhere to stand.
    EXPECT_EQ(Lay("").GetSize(), Vector2(0, line.y));
    EXPECT_GT(Lay(" ").GetSize().x, 0);
    EXPECT_EQ(Lay("\u00A0").GetSize(), Lay(" ").GetSize());
    EXPECT_EQ(Lay("im").GetSize().x, Lay("i").GetSize().x + Lay("m").GetSize().x);
    EXPECT_GT(Lay("<quad size=50 />").GetSize().y, 50);

    TextFormat format = kFormat;
    for (const float spacing : {0.0f, 1.0f, 1.5f}) {
        format.lineSpacing = spacing;
        // The spacing scales the step from line to line but not the first line: at 0 two lines are
        // as high as one, at 1.5 they take 2.5 heights.
        EXPECT_FLOAT_EQ(Lay("中\n中", format).GetSize().y, line.y * (1 + spacing));
    }
}

TEST(TextLayout, AlignsWhatRemainsAfterTruncating) {
    const float lineHeight = Lay("中").GetSize().y;
    TextFormat format = kFormat;
    // Room for two and a half lines: the third is cut, and the two that remain are aligned by
    // themselves. The right edge is at 110, so a character of 20 starts at 90.
    format.bounds = {10, 10, 100, 2.5f * lineHeight};
    format.alignment = Alignment::LowerRight;
    EXPECT_EQ(Shown("一\n二\n三", format), "一|二");
    const TextLayout layout = Lay("一\n二\n三", format);
    EXPECT_FLOAT_EQ(layout.GetLines()[1].GetBottom(), 10);
    EXPECT_FLOAT_EQ(layout.GetLines()[1].left, 90);

    format.alignment = Alignment::MiddleCenter;
    format.verticalOverflow = VerticalOverflow::Overflow;
    // Three lines exceed the box by half a line, of which a quarter sticks out at each end.
    EXPECT_FLOAT_EQ(Lay("一\n二\n三", format).GetLines()[2].GetBottom(), 10 - lineHeight / 4);
    // The blank leaves too little room for the fifth ideograph, which goes down alone: 10 + (100 -
    // 20) / 2 = 50.
    EXPECT_FLOAT_EQ(Lay("一二 三四五", format).GetLines()[1].left, 50);

    const float byAdvance = Lay("一。", format).GetLines()[0].left;
    format.alignByGeometry = true;
    // The full stop's ink fills only the left part of its square, so centring by ink moves the
    // line to the right.
    EXPECT_GT(Lay("一。", format).GetLines()[0].left, byAdvance + 2);
}

TEST(TextLayout, FindsCaretsAndTheirPlaces) {
    const TextLayout layout = Lay("一😀三\n四五六七八九\n");
    // Index 2 is left out because it falls inside the emoji's pair. The offset of one pixel puts
    // each point just inside the caret's own line.
    for (const int index : {0, 1, 3, 4, 5, 9, 10, 11, 12}) {
        EXPECT_EQ(layout.FindCaretIndex(layout.GetCaretPosition(index) + Vector2(1, 1)), index);
    }
    // A point far above and to the right finds the end of the first line, before its line break;
    // one far below finds the end of the text.
    EXPECT_EQ(layout.FindCaretIndex({500, 500}), 4);
    EXPECT_EQ(layout.FindCaretIndex({500, -500}), 12);
    EXPECT_EQ(layout.GetLineAt(10), 2);
    // An index past the end belongs to the last line, here the empty one after the final break.
    EXPECT_EQ(layout.GetLineAt(99), 3);
}

TEST(GlyphQuads, GiveEveryUnitFourVerticesFromTheTopLeft) {
    const std::string text = "A \n😀<quad size=24 width=1.5 /><color=red>B</color>";
    const VertexBuilder mesh = MakeQuads(text);
    const auto vertices = mesh.GetVertices();
    // Tags, blanks and the second half of a pair also get four vertices, so a unit's index times
    // four finds its quad.
    ASSERT_EQ(vertices.size(), 4 * Utf16Length(text));
    EXPECT_THAT(mesh.GetIndices().subspan(6, 6), ElementsAre(4, 5, 6, 6, 7, 4));

    std::vector<int> withArea;
    for (size_t i = 0; i < vertices.size(); i += 4) {
        // Corners run clockwise from the top left, so corner 1 minus corner 3 is the width and
        // height.
        const Vector3 size = vertices[i + 1].position - vertices[i + 3].position;
        EXPECT_EQ(vertices[i].position, vertices[i + 3].position + Vector3(0, size.y, 0));
        EXPECT_EQ(vertices[i + 2].position, vertices[i + 3].position + Vector3(size.x, 0, 0));
        if (size.x > 0 && size.y > 0) withArea.push_back(i / 4);
        // Unit 5 is where the quad tag begins, and its size is 24 * 1.5 by 24.
        if (i / 4 == 5) EXPECT_EQ(size, Vector3(36, 24, 0));
    }
    // Only the two letters, the emoji and the quad have area; the last letter sits at 42, behind
    // both tags.
    EXPECT_THAT(withArea, ElementsAre(0, 3, 5, 42));
}

TEST(GlyphQuads, PutTexelsOnWholePixelsAtAnyScale) {
    for (const float scale : {0.6f, 1.0f, 1.37f, 3.0f}) {
        const VertexBuilder mesh = MakeQuads("Wi中", scale);
        const auto vertices = mesh.GetVertices();
        for (size_t i = 0; i < vertices.size(); i += 4) {
            // Positions are in the text's own units, so multiplying by the scale gives pixels,
            // which must be whole or the glyph would blur.
            const Vector3 corner = vertices[i].position * scale;
            EXPECT_NEAR(corner.x, std::round(corner.x), 1e-3);
            EXPECT_NEAR(corner.y, std::round(corner.y), 1e-3);
            // The width in pixels equals the width in texels, so one texel lands on one pixel.
            EXPECT_NEAR(vertices[i + 1].position.x * scale - corner.x,
                        (vertices[i + 1].uv.x - vertices[i].uv.x) * 512, 1e-3);
        }
    }
}

}  // namespace
}  // namespace engine
