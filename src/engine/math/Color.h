/*
 * Keeps colours in two forms: floats for arithmetic and bytes for storage. Float arithmetic does
 * not clamp, so sums may leave the range 0 to 1 until Color32 brings them back. Blending bytes
 * takes the same path: to floats, through Color::Lerp, and back with rounding.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector4.h"

namespace engine {

/// A colour with channels from 0 to 1, not premultiplied. The default is transparent black.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    // Alpha is 1 when left out, so three channels make an opaque colour, unlike the default
    // constructor.
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    constexpr explicit Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    static constexpr Color Clear() { return {}; }
    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    static constexpr Color Red() { return {1, 0, 0}; }
    static constexpr Color Green() { return {0, 1, 0}; }
    static constexpr Color Blue() { return {0, 0, 1}; }
    // Not pure yellow: green is about 0.92 and blue about 0.016, so this differs from what Parse
    // returns for "yellow".
    static constexpr Color Yellow() { return {1, 235 / 255.0f, 4 / 255.0f}; }
    static constexpr Color Cyan() { return {0, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1}; }

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name such as "red", in either case.
    static std::optional<Color> Parse(std::string_view text);
    /// "RRGGBBAA", with no "#".
    std::string ToHex() const;

    constexpr Vector4 ToVector() const { return {r, g, b, a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Alpha takes part in the sums too: adding two opaque colours gives an alpha of 2.
    constexpr Color operator+(Color c) const { return Color(ToVector() + c.ToVector()); }
    constexpr Color operator-(Color c) const { return Color(ToVector() - c.ToVector()); }
    // Channel by channel, alpha included, so white leaves a colour as it is and a half-transparent
    // tint halves its alpha.
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float k) const { return Color(ToVector() * k); }
    constexpr Color operator/(float k) const { return Color(ToVector() / k); }
    friend constexpr Color operator*(float k, Color c) { return c * k; }
    constexpr Color& operator*=(Color c) { return *this = *this * c; }

    /// Within kVectorTolerance; `Same` is exact.
    constexpr bool operator==(const Color& c) const { return ToVector() == c.ToVector(); }

    // Beyond 0 and 1 this extrapolates: from 0.2 to 0.6 with t = 2 gives 1.0.
    static constexpr Color LerpUnclamped(Color from, Color to, float t) {
        return from + (to - from) * t;
    }
    static constexpr Color Lerp(Color from, Color to, float t) {
        return LerpUnclamped(from, to, Clamp01(t));
    }
};

constexpr bool Same(Color a, Color b) {
    return Same(a.ToVector(), b.ToVector());
}

/// A colour with a byte for each channel, as vertices and pixels store it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
        : r(r), g(g), b(b), a(a) {}
    // Explicit because it loses information: channels outside 0 to 1 are clamped and the rest
    // rounded to 256 steps.
    constexpr explicit Color32(Color c)
        : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    static constexpr Color32 White() { return {255, 255, 255}; }
    static constexpr Color32 Lerp(Color32 from, Color32 to, float t) {
        return Color32(Color::Lerp(from.ToColor(), to.ToColor(), t));
    }

    // The bytes go in as floats up to 255 and the division scales all four. Alpha must be passed
    // here, or its default of 1 would end up as 1 / 255.
    constexpr Color ToColor() const { return Color(r, g, b, a) / 255; }
    constexpr bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t ToByte(float channel) {
        // Adding a half makes the truncating cast round to nearest: 0.5 becomes 127.5 + 0.5 = 128,
        // and 1 becomes 255.5, which still fits as 255.
        const float rounded = Clamp01(channel) * 255 + 0.5f;
        // NaN fails this comparison and becomes 0; casting it to an integer would be undefined.
        return channel > 0 ? static_cast<std::uint8_t>(rounded) : 0;
    }
};

}  // namespace engine
