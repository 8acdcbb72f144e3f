/*
 * Draws each glyph once per size into a square coverage image and remembers where it lies. Find
 * answers from the map or rasterizes, packs and copies the glyph, widening the range of changed
 * rows. When packing fails it only raises a flag; the owner takes the flag and calls Reset, which
 * forgets every glyph and its place.
 */
#include "engine/canvas/font/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/canvas/font/FontFace.h"

namespace engine {
namespace {

/// Keeps filtering from cutting a glyph's edge or reaching its neighbour.
constexpr int kMargin = 1;

/// Sizes closer than this share their glyphs, so a window being resized does not flood the atlas.
constexpr float kSizeStep = 0.25f;

}  // namespace

GlyphAtlas::GlyphAtlas(FontFace& face, int side) : m_Face(face) {
    Reset(side);
}

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t character, float pixelsPerEm) {
    // A size of 16.1 gives 64 steps and is drawn at 16.0. The steps fill the key's upper half, the
    // character its lower.
    const auto steps = static_cast<uint64_t>(std::lround(pixelsPerEm / kSizeStep));
    const uint64_t key = steps << 32 | character;
    if (const auto known = m_Glyphs.find(key); known != m_Glyphs.end()) return known->second;

    const GlyphBitmap bitmap = m_Face.Rasterize(character, static_cast<float>(steps) * kSizeStep);
    // An empty glyph is stored too, so a space is not rasterized again.
    if (bitmap.coverage.empty()) return m_Glyphs[key];

    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    const auto spot = m_Packer.Place(width, height);
    if (!spot) {
        // Nothing is stored for this glyph, so a later call tries it again.
        m_HasOverflowed = true;
        return {};
    }
    for (int row = 0; row < bitmap.height; ++row) {
        std::copy_n(&bitmap.coverage[row * bitmap.width], bitmap.width,
                    &m_Coverage[(spot->y + kMargin + row) * m_Side + spot->x + kMargin]);
    }
    m_ChangedBegin = std::min(m_ChangedBegin, spot->y);
    m_ChangedEnd = std::max(m_ChangedEnd, spot->y + height);
    // The margin moves the origin as well: ink 10 wide at left 2 becomes 12 wide at left 1.
    return m_Glyphs[key] = {
               spot->x, spot->y, width, height, bitmap.left - kMargin, bitmap.bottom - kMargin};
}

bool GlyphAtlas::TakeOverflow() {
    return std::exchange(m_HasOverflowed, false);
}

void GlyphAtlas::Reset(int side) {
    m_Side = side;
    m_Packer = ShelfPacker(side);
    m_Coverage.assign(static_cast<size_t>(side) * side, 0);
    m_Glyphs.clear();
    // Every row counts as changed, so the texture loses the old glyphs as well.
    m_ChangedBegin = 0;
    m_ChangedEnd = side;
}

GlyphAtlas::Rows GlyphAtlas::TakeChangedRows() {
    // An empty range is begin at the side and end at 0, so the first glyph's min and max set both
    // ends.
    const int begin = std::exchange(m_ChangedBegin, m_Side);
    const int end = std::exchange(m_ChangedEnd, 0);
    return begin < end ? Rows{begin, end - begin} : Rows{};
}

}  // namespace engine
