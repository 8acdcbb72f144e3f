/*
 * Keeps a block of pixels whose byte count matches its width and height, and finds single pixels
 * in it. Sizes are checked before memory is taken, and both forms of At share one offset
 * calculation.
 */
#include "engine/render/picture/Picture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/base/Format.h"

namespace engine {

bool Picture::IsValidSize(std::int64_t width, std::int64_t height) {
    const auto fits = [](std::int64_t side) { return side >= 1 && side <= kMaxSide; };
    // The sides are tested first, which keeps the product small. 8192 x 2048 is exactly the most
    // pixels allowed, while 8192 x 2049 is refused although both sides fit.
    return fits(width) && fits(height) && width * height <= kMaxPixels;
}

void Picture::CheckSize(std::int64_t width, std::int64_t height) {
    if (IsValidSize(width, height)) return;
    throw std::invalid_argument(Format(
        "a picture cannot be {0} x {1}: a side has 1 to {2} pixels, and the whole at most {3}",
        width, height, kMaxSide, kMaxPixels));
}

Picture::Picture(int width, int height) : m_Width(width), m_Height(height) {
    CheckSize(width, height);
    m_Bytes.resize(static_cast<std::size_t>(width) * height * kBytesPerPixel);
}

std::vector<std::uint8_t> Picture::TakeBytes() && {
    m_Width = m_Height = 0;
    return std::move(m_Bytes);
}

std::span<std::uint8_t, Picture::kBytesPerPixel> Picture::At(int x, int y) {
    return Bytes().subspan(Offset(x, y)).first<kBytesPerPixel>();
}

std::span<const std::uint8_t, Picture::kBytesPerPixel> Picture::At(int x, int y) const {
    return Bytes().subspan(Offset(x, y)).first<kBytesPerPixel>();
}

std::size_t Picture::Offset(int x, int y) const {
    const std::size_t row = std::clamp(y, 0, m_Height - 1);
    // With a width of 4 and at least two rows, (9, 1) becomes (3, 1), at byte (1 * 4 + 3) * 4 =
    // 28. An empty picture would give the clamp an upper bound of -1, below its lower one.
    return (row * m_Width + std::clamp(x, 0, m_Width - 1)) * kBytesPerPixel;
}

}  // namespace engine
