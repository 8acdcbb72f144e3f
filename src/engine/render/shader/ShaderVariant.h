#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct ShaderSource;

/// One of the programs that a shader can become. Each is compiled when it is first drawn.
struct ShaderVariant {
    /// The longest bone list that a skinned mesh is drawn with; it fits the smallest vertex stage
    /// that GLSL ES 3 allows.
    static constexpr int kMaxBones = 48;

    std::size_t pass = 0;        ///< An index into `ShaderSource::passes`.
    std::uint32_t keywords = 0;  ///< Bit n stands for `ShaderSource::keywords[n]`.
    bool discards = false;  ///< Honours clip rectangle and alpha cut-off, at some cost on phones.
    bool skinned = false;   ///< Bends the mesh by `uBones`.
    bool lightmapped = false;  ///< `Lit` reads `uLightmap` in place of the light.

    /// The complete GLSL of each stage: the prelude, the shader's own code, and `main`.
    std::string VertexCode(const ShaderSource& source) const;
    std::string FragmentCode(const ShaderSource& source) const;

    bool operator==(const ShaderVariant&) const = default;
};

}  // namespace engine
