#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), rows from the bottom up.
class Picture {
public:
    static constexpr int kBytesPerPixel = 4;
    static constexpr int kMaxSide = 8192;
    static constexpr int kMaxPixels = 4096 * 4096;

    /// Whether a picture, texture or render texture may have this size.
    static bool IsValidSize(std::int64_t width, std::int64_t height);
    /// Throws unless it may.
    static void CheckSize(std::int64_t width, std::int64_t height);

    Picture() = default;
    /// Transparent black. Throws for a size that `CheckSize` refuses.
    Picture(int width, int height);

    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    std::span<std::uint8_t> Bytes() { return m_Bytes; }
    std::span<const std::uint8_t> Bytes() const { return m_Bytes; }
    /// Hands the bytes over, leaving the picture empty.
    std::vector<std::uint8_t> TakeBytes() &&;

    /// The four bytes of a pixel; a position outside gives the nearest one. Not for an empty
    /// picture.
    std::span<std::uint8_t, kBytesPerPixel> At(int x, int y);
    std::span<const std::uint8_t, kBytesPerPixel> At(int x, int y) const;

private:
    std::size_t Offset(int x, int y) const;

    int m_Width = 0;
    int m_Height = 0;
    std::vector<std::uint8_t> m_Bytes;
};

}  // namespace engine
