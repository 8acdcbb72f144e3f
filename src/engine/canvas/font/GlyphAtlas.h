#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/canvas/font/ShelfPacker.h"

namespace engine {

class FontFace;

/// The glyphs of one face that texts have asked for, side by side in a square of coverage values.
/// A glyph stays where it is until `Reset`. The texel at (0, 0) is always clear.
class GlyphAtlas {
public:
    /// A glyph's texels, a clear margin included, and their offset in pixels from the pen.
    struct Glyph {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        int left = 0;
        int bottom = 0;
    };

    struct Rows {
        int first = 0;
        int count = 0;
    };

    static constexpr float kMinPixelsPerEm = 1;
    static constexpr float kMaxPixelsPerEm = 256;

    GlyphAtlas(FontFace& face, int side);

    /// Draws the glyph on first use; the size must lie within the limits above. A glyph without
    /// ink, or for which there is no room, is empty.
    Glyph Find(char32_t character, float pixelsPerEm);

    /// Whether a glyph has been turned away since the last call.
    bool TakeOverflow();

    /// Forgets every glyph.
    void Reset(int side);

    int GetSide() const { return m_Side; }
    /// Rows run bottom-up.
    std::span<const uint8_t> GetCoverage() const { return m_Coverage; }
    /// The rows written since the last call.
    Rows TakeChangedRows();

private:
    FontFace& m_Face;
    int m_Side = 0;
    ShelfPacker m_Packer{0};
    std::vector<uint8_t> m_Coverage;
    std::unordered_map<uint64_t, Glyph> m_Glyphs;
    int m_ChangedBegin = 0;
    int m_ChangedEnd = 0;
    bool m_HasOverflowed = false;
};

}  // namespace engine
