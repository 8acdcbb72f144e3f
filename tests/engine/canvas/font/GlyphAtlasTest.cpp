/*
 * Places glyphs of the default font in small atlases and inspects their coverage, their rectangles
 * and the record of changed rows, then feeds the font reader bytes that are no font.
 */
#include <gmock/gmock.h>

#include "engine/canvas/font/FontFace.h"
#include "engine/canvas/font/GlyphAtlas.h"
#include "engine/math/Rect.h"

namespace engine {
namespace {

// Adds up coverage, stored row by row; the rectangle must lie inside the atlas, as nothing is
// checked here.
int SumInk(const GlyphAtlas& atlas, int x, int y, int width, int height) {
    int ink = 0;
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            ink += atlas.GetCoverage()[row * atlas.GetSide() + column];
        }
    }
    return ink;
}

TEST(GlyphAtlas, KeepsGlyphsUprightInsideClearMargins) {
    GlyphAtlas atlas(FontFace::GetDefault(), 128);
    const auto [x, y, width, height, left, bottom] = atlas.Find(U'丅', 40);

    // The character is a bar on top of a stem, so the half with more ink is its top, and that half
    // has the higher rows.
    EXPECT_GT(SumInk(atlas, x, y + height / 2, width, height / 2),
              2 * SumInk(atlas, x, y, width, height / 2));
    EXPECT_EQ(SumInk(atlas, 0, 0, 128, 128), SumInk(atlas, x + 1, y + 1, width - 2, height - 2));
    EXPECT_EQ(atlas.TakeChangedRows().count, 128);

    // The same glyph is found again in its old place, and since taking the changed rows cleared
    // them, none are left to report.
    EXPECT_EQ(atlas.Find(U'丅', 40).x, x);
    EXPECT_EQ(atlas.TakeChangedRows().count, 0);
}

TEST(GlyphAtlas, NeverOverlapsGlyphsAndSaysWhenItIsFull) {
    GlyphAtlas atlas(FontFace::GetDefault(), 128);
    std::vector<Rect> placed;
    for (char32_t character = U'中'; !atlas.TakeOverflow(); ++character) {
        // Two sizes alternate so that glyphs of unlike heights have to share the space.
        const GlyphAtlas::Glyph glyph = atlas.Find(character, character % 2 ? 12 : 21);
        const Rect rect(glyph.x, glyph.y, glyph.width, glyph.height);
        EXPECT_LE(std::max(rect.XMax(), rect.YMax()), 128);
        for (const Rect& other : placed) EXPECT_FALSE(rect.Overlaps(other));
        placed.push_back(rect);
    }
    EXPECT_GT(placed.size(), 20u);

    atlas.Reset(256);
    EXPECT_GT(atlas.Find(U'满', 100).width, 50);
}

TEST(FontFace, RefusesWhatIsNoFont) {
    EXPECT_THROW(FontFace(""), std::runtime_error);
    // The length is given because the literal starts with a zero byte, which would otherwise end
    // the string at once.
    EXPECT_THROW(FontFace(std::string("\0\1\0\0", 4) + std::string(400, 'x')), std::runtime_error);
}

}  // namespace
}  // namespace engine
