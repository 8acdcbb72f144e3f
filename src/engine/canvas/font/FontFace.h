#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace engine {

/// A character's advance and the box around its ink, in ems from the pen on the baseline.
struct GlyphMetrics {
    float advance = 0;
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;

    bool HasInk() const { return right > left; }
};

/// A character's coverage, rows bottom-up. `left` and `bottom` place it relative to the pen.
struct GlyphBitmap {
    int left = 0;
    int bottom = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

/// The outlines of one TrueType or OpenType font. Main thread only.
class FontFace {
public:
    /// Throws when the bytes are not a scalable font. `fallback` supplies the characters that this
    /// font lacks, and must outlive it.
    explicit FontFace(std::string bytes, FontFace* fallback = nullptr);
    /// A font file that FreeType maps and reads as it needs it, rather than copying it whole.
    struct File {
        std::string path;
    };
    explicit FontFace(const File& file, FontFace* fallback = nullptr);

    /// The face that is always there, and has Chinese.
    static FontFace& GetDefault();

    /// How far a line reaches above and below its baseline, in ems; both are positive.
    float GetAscent() const;
    float GetDescent() const;

    const GlyphMetrics& Measure(char32_t character);

    /// A damaged glyph gives an empty bitmap.
    GlyphBitmap Rasterize(char32_t character, float pixelsPerEm);

private:
    struct Closer {
        void operator()(FT_FaceRec_* face) const;
    };

    /// Takes the face that FreeType opened, and throws if there is none or it is not scalable.
    void Adopt(FT_FaceRec_* face);
    FT_FaceRec_* FindFaceWith(char32_t character) const;

    /// Empty for a file.
    std::string m_Bytes;
    std::unique_ptr<FT_FaceRec_, Closer> m_Face;
    FontFace* m_Fallback;
    std::unordered_map<char32_t, GlyphMetrics> m_Metrics;
};

}  // namespace engine
