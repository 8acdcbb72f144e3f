/*
 * Joins a face, its glyph atlas and the texture that shows the atlas. Glyphs are drawn into the
 * atlas in memory, and GetTexture uploads the rows changed since its last call. All living fonts
 * are listed, so that MakeRoom can find the atlases that overflowed.
 */
#include "engine/canvas/font/Font.h"

#include <algorithm>

#include "engine/base/Immortal.h"
#include "engine/canvas/font/FontFace.h"
#include "engine/render/Texture2D.h"
#include "engine/script/TypeBuilder.h"

namespace engine {
namespace {

constexpr int kFirstAtlasSide = 512;
/// Up to here a full atlas always grows; a larger one first sheds the glyphs no longer shown.
constexpr int kUsualAtlasSide = 1024;
constexpr int kMaxAtlasSide = 4096;

// The plain pointers stay valid because each font adds itself when built and removes itself when
// destroyed.
struct Fonts {
    std::vector<Font*> all;
    Ref<Font> standard;
};

}  // namespace

void Font::Describe(TypeBuilder<Font>& type) {
    type.Function<&Font::GetDefault>("GetDefault").Property<&Font::GetTexture>("texture");
}

Ref<Font> Font::GetDefault() {
    Ref<Font>& font = Immortal<Fonts>().standard;
    if (!font) {
        font = MakeAsset<Font>(nullptr);
        font->SetName("Arial");
    }
    return font;
}

// The atlas is built from GetFace, which reads m_Face, so m_Face must stay declared before
// m_Atlas.
Font::Font(std::unique_ptr<FontFace> face)
    : m_Face(std::move(face)), m_Atlas(GetFace(), kFirstAtlasSide) {
    Immortal<Fonts>().all.push_back(this);
}

Font::~Font() {
    std::erase(Immortal<Fonts>().all, this);
}

FontFace& Font::GetFace() const {
    return m_Face ? *m_Face : FontFace::GetDefault();
}

Ref<Texture> Font::GetTexture() {
    const int side = m_Atlas.GetSide();
    GlyphAtlas::Rows rows = m_Atlas.TakeChangedRows();
    if (!m_Texture) {
        m_Texture = MakeAsset<Texture2D>(side, side, TextureFormat::Alpha);
        rows = {0, side};
    }
    // A resized atlas has been reset, which marks all its rows as changed, so the write below
    // refills the whole texture.
    if (m_Texture->GetWidth() != side) m_Texture->Resize(side, side);
    if (rows.count > 0) {
        const auto bytes = m_Atlas.GetCoverage().subspan(rows.first * side, rows.count * side);
        m_Texture->WritePixels(0, rows.first, side, rows.count, bytes);
    }
    return m_Texture;
}

std::vector<Ref<Font>> Font::MakeRoom(bool isCrowded) {
    std::vector<Ref<Font>> emptied;
    for (Font* font : Immortal<Fonts>().all) {
        const int side = font->m_Atlas.GetSide();
        // Taking the overflow comes first, so the flag is cleared even for a crowded atlas that
        // can grow no further and is left out.
        if (!font->m_Atlas.TakeOverflow() || (isCrowded && side == kMaxAtlasSide)) continue;
        // A side of 512 doubles to 1024 at once; 1024 is emptied at its size, and becomes 2048
        // only when crowded.
        font->m_Atlas.Reset(isCrowded || side < kUsualAtlasSide ? 2 * side : side);
        emptied.emplace_back(font);
    }
    return emptied;
}

}  // namespace engine
