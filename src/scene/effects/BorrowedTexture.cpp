/*
 * Borrows temporary textures of at least one pixel a side and computes bounded reduced sizes.
 */
#include "scene/effects/BorrowedTexture.h"

#include <algorithm>

namespace xgame {
namespace {

constexpr int kMaxShift = 16;

}  // namespace

BorrowedTexture::BorrowedTexture(int width, int height, const engine::RenderTexture& like)
    : m_Texture(engine::RenderTexture::GetTemporary(std::max(1, width), std::max(1, height), 0,
                                                    like.GetFormat())) {
    m_Texture->SetFilter(engine::TextureFilter::Linear);
}

int ShrinkSize(int size, int shift) {
    // 1080 shifted by 2 gives 270, while 5 shifted by 20 uses 16 and gives 1. The shift is bounded
    // because a negative or too large one is undefined in C++.
    return std::max(1, std::max(0, size) >> std::clamp(shift, 0, kMaxShift));
}

}  // namespace xgame
