#pragma once

#include <cstdint>

namespace engine {

// Shaders can take these from float properties, so the numbers are part of the content format:
// those of the material properties that scripts and templates set (5 and 10 blend by alpha).
enum class BlendFactor {
    Zero,
    One,
    TargetColor,
    SourceColor,
    OneMinusTargetColor,
    SourceAlpha,
    OneMinusSourceColor,
    TargetAlpha,
    OneMinusTargetAlpha,
    SourceAlphaSaturate,
    OneMinusSourceAlpha
};
enum class Comparison { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class StencilAction { Keep, Zero, Replace, Increment, Decrement, Invert };
enum class CullSide { Off, Front, Back };

/// A stencil test, and what a pixel that passes it does to the buffer.
struct StencilState {
    /// Sprite masks own the top bit; canvases and shaders share the rest.
    static constexpr std::uint8_t kSpriteMaskBit = 0x80;
    static constexpr std::uint8_t kSharedBits = 0x7F;

    std::uint8_t reference = 0;
    Comparison test = Comparison::Always;  ///< Of `reference` against the buffer.
    StencilAction action = StencilAction::Keep;
    std::uint8_t bits = kSharedBits;  ///< The bits tested and written.

    bool IsOff() const { return test == Comparison::Always && action == StencilAction::Keep; }
    bool operator==(const StencilState&) const = default;
};

/// The fixed-function settings of one draw call.
struct RenderState {
    static constexpr int kAllChannels = 0xF;

    BlendFactor source = BlendFactor::One;
    BlendFactor target = BlendFactor::Zero;
    BlendFactor sourceAlpha = BlendFactor::One;
    BlendFactor targetAlpha = BlendFactor::Zero;
    Comparison depthTest = Comparison::LessEqual;
    bool depthWrite = true;
    CullSide cull = CullSide::Back;
    int channels = kAllChannels;  ///< Red 1, green 2, blue 4, alpha 8.
    StencilState stencil;

    bool operator==(const RenderState&) const = default;
};

/// Landmarks in the order of drawing within one sorting order.
namespace RenderQueue {
inline constexpr int kBackground = 1000;
inline constexpr int kOpaque = 2000;
inline constexpr int kCutout = 2450;
inline constexpr int kLastOpaque =
    2500;  ///< Up to here near things come first; after it, far ones.
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
}  // namespace RenderQueue

}  // namespace engine
