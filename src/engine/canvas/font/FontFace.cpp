/*
 * Measures characters in ems and draws them as coverage through FreeType. Both constructors open a
 * face from one shared library and pass it to Adopt, which accepts or refuses it. Measuring and
 * drawing first look for a face that has the character, then load it into that face's single glyph
 * slot. The next load overwrites the slot, so results are copied out at once.
 */
#include "engine/canvas/font/FontFace.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

// FreeType gives scaled sizes and outlines in 64ths of a pixel.
constexpr float kSubpixels = 64;

/// Honest glyphs stay near their em square; the limit bounds the memory that a damaged one takes.
constexpr float kMaxGlyphEms = 4;

struct Library {
    Library() {
        if (FT_Init_FreeType(&handle) != 0) throw std::runtime_error("FreeType did not start");
    }

    FT_Library handle = nullptr;
};

// Passes no fallback, so the search for a missing character ends at this face.
struct DefaultFace : FontFace {
    DefaultFace() : FontFace(Open()) {}

    static File Open() {
        if (!std::filesystem::exists(XGAME_DEFAULT_FONT))
            throw std::runtime_error("The default font is missing: " XGAME_DEFAULT_FONT);
        return {XGAME_DEFAULT_FONT};
    }
};

float ToEms(FT_Face face, FT_Pos fontUnits) {
    return static_cast<float>(fontUnits) / static_cast<float>(face->units_per_EM);
}

// Runs before rendering, which is what allocates the bitmap. The box is measured from the pen, so
// a small glyph placed far away is refused too. At 20 pixels per em the limit is 4 * 20 * 64 =
// 5120.
bool IsOversized(FT_GlyphSlot glyph, float pixelsPerEm) {
    FT_BBox box;
    FT_Outline_Get_CBox(&glyph->outline, &box);
    const auto limit = std::lround(kMaxGlyphEms * pixelsPerEm * kSubpixels);
    return std::max({-box.xMin, box.xMax, -box.yMin, box.yMax}) > limit;
}

GlyphBitmap CopyBottomUp(FT_GlyphSlot glyph) {
    const FT_Bitmap& source = glyph->bitmap;
    // FreeType counts bitmap_top upwards from the baseline to the top row: with a top of 10 and 14
    // rows, the bottom is -4.
    GlyphBitmap bitmap{.left = glyph->bitmap_left,
                       .bottom = glyph->bitmap_top - static_cast<int>(source.rows),
                       .width = static_cast<int>(source.width),
                       .height = static_cast<int>(source.rows)};
    bitmap.coverage.reserve(size_t{source.width} * source.rows);
    for (int row = bitmap.height - 1; row >= 0; --row) {
        // Rows are a pitch apart, which may be more than the width, so each is copied alone, from
        // the last one up.
        const uint8_t* pixels = source.buffer + ptrdiff_t{row} * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), pixels, pixels + source.width);
    }
    return bitmap;
}

}  // namespace

FontFace::FontFace(std::string bytes, FontFace* fallback)
    : m_Bytes(std::move(bytes)), m_Fallback(fallback) {
    FT_Face face = nullptr;
    // FreeType reads from these bytes for as long as the face is open, without copying them, so
    // m_Bytes must stay unchanged and be declared before m_Face, to be destroyed after it. A
    // failure leaves the face null, for Adopt to refuse.
    FT_New_Memory_Face(Immortal<Library>().handle, reinterpret_cast<const FT_Byte*>(m_Bytes.data()),
                       static_cast<FT_Long>(m_Bytes.size()), 0, &face);
    Adopt(face);
}

FontFace::FontFace(const File& file, FontFace* fallback) : m_Fallback(fallback) {
    FT_Face face = nullptr;
    FT_New_Face(Immortal<Library>().handle, file.path.c_str(), 0, &face);
    Adopt(face);
}

void FontFace::Adopt(FT_FaceRec_* face) {
    // Owned before the check, so that a refused face is closed when the constructor throws. ToEms
    // divides by units_per_EM, hence the test for zero.
    m_Face.reset(face);
    if (!face || !FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        throw std::runtime_error("not a TrueType or OpenType font");
    }
}

FontFace& FontFace::GetDefault() {
    return Immortal<DefaultFace>();
}

float FontFace::GetAscent() const {
    return std::abs(ToEms(m_Face.get(), m_Face->ascender));
}

float FontFace::GetDescent() const {
    // Descenders are usually negative: -512 of 2048 units gives 0.25.
    return std::abs(ToEms(m_Face.get(), m_Face->descender));
}

const GlyphMetrics& FontFace::Measure(char32_t character) {
    // The entry starts as all zeros and stays so if loading fails, so a bad character is tried
    // only once. References to entries stay valid as the map grows.
    const auto [entry, isNew] = m_Metrics.try_emplace(character);
    if (!isNew) return entry->second;

    FT_Face face = FindFaceWith(character);
    // Unscaled loading gives font units, whatever size Rasterize last set on this face.
    if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0) {
        const FT_Glyph_Metrics& box = face->glyph->metrics;
        entry->second = {.advance = std::max(ToEms(face, box.horiAdvance), 0.0f),
                         .left = ToEms(face, box.horiBearingX),
                         .right = ToEms(face, box.horiBearingX + box.width),
                         .bottom = ToEms(face, box.horiBearingY - box.height),
                         .top = ToEms(face, box.horiBearingY)};
    }
    return entry->second;
}

GlyphBitmap FontFace::Rasterize(char32_t character, float pixelsPerEm) {
    // Light hinting aligns horizontal strokes with pixel rows and leaves widths as designed.
    constexpr FT_Int32 kLoadFlags = FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP;
    FT_Face face = FindFaceWith(character);
    // Each step needs the one before, and the chain stops at the first failure, a nonzero result.
    // The size is set every time because the face is shared by all sizes; with no resolution
    // given, FreeType assumes 72 dpi, where a point is one pixel.
    const bool failed = FT_Set_Char_Size(face, 0, std::lround(pixelsPerEm * kSubpixels), 0, 0) ||
                        FT_Load_Char(face, character, kLoadFlags) ||
                        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
                        IsOversized(face->glyph, pixelsPerEm) ||
                        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT);
    return failed ? GlyphBitmap() : CopyBottomUp(face->glyph);
}

void FontFace::Closer::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

FT_FaceRec_* FontFace::FindFaceWith(char32_t character) const {
    // Index 0 is the font's missing-character glyph. If no fallback has the character either, the
    // last face in the chain draws that glyph.
    const bool isMissing = FT_Get_Char_Index(m_Face.get(), character) == 0;
    return isMissing && m_Fallback ? m_Fallback->FindFaceWith(character) : m_Face.get();
}

}  // namespace engine
