#pragma once

#include "engine/render/RenderTexture.h"

namespace xgame {

/// A texture of the engine's temporary pool, handed back when it goes out of scope, so that an
/// effect returns what it borrows within the one drawing step that borrowed it.
class BorrowedTexture {
public:
    /// Bilinear, without depth, in `like`'s format.
    BorrowedTexture(int width, int height, const engine::RenderTexture& like);
    ~BorrowedTexture() { engine::RenderTexture::ReleaseTemporary(m_Texture); }
    BorrowedTexture(const BorrowedTexture&) = delete;
    BorrowedTexture& operator=(const BorrowedTexture&) = delete;

    const engine::Ref<engine::RenderTexture>& operator*() const { return m_Texture; }
    void Swap(BorrowedTexture& other) noexcept { std::swap(m_Texture, other.m_Texture); }

private:
    engine::Ref<engine::RenderTexture> m_Texture;
};

/// `size` shifted down by `shift` bits. Scripts and templates may give any shift: it is bounded,
/// and at least one pixel is left.
int ShrinkSize(int size, int shift);

}  // namespace xgame
