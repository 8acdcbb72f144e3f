#pragma once

#include <limits>
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/shader/PropertyBlock.h"
#include "engine/render/shader/ShaderSource.h"
#include "engine/render/shader/ShaderVariant.h"

namespace engine {

namespace BuiltInShaders {
inline constexpr std::string_view kCanvas = "Engine/Canvas";
inline constexpr std::string_view kSprite = "Engine/Sprite";
inline constexpr std::string_view kOpaque = "Engine/Opaque";
inline constexpr std::string_view kLit = "Engine/Lit";
inline constexpr std::string_view kWater = "Engine/Water";
inline constexpr std::string_view kCopy = "Engine/Copy";
inline constexpr std::string_view kError = "Engine/Error";
/// Vertex colours alone, for immediate lines. Its blending is fixed to alpha blending; the
/// culling and depth writing follow "_Cull" and "_ZWrite".
inline constexpr std::string_view kColored = "Hidden/Internal-Colored";
}  // namespace BuiltInShaders

/// A way of drawing, from a shader file. Its name is the one on the file's `@shader` line.
class Shader : public Asset {
public:
    static void Describe(TypeBuilder<Shader>& type);

    /// One of the names in `BuiltInShaders`; null for any other.
    static Ref<Shader> FindBuiltIn(std::string_view name);

    /// What a shader reads when its material has no value; keywords hold beside the material's.
    static PropertyBlock& Globals();

    /// Throws with the line of the first mistake.
    explicit Shader(std::string_view text) : Shader(ShaderSource::Parse(text)) {}
    explicit Shader(ShaderSource source);

    const ShaderSource& GetSource() const { return m_Source; }
    int GetRenderQueue() const { return m_Source.queue; }
    /// Empty when there is no such tag.
    std::string_view GetTag(std::string_view name) const;
    /// A replacement shader repeats a tag for each value that it serves.
    bool HasTag(std::string_view name, std::string_view value) const;

    /// Only the passes of the highest level of detail that is not above this one are drawn.
    int GetMaximumDetail() const { return m_MaximumDetail; }
    void SetMaximumDetail(int detail) { m_MaximumDetail = detail; }
    /// Bounds every shader's level of detail beside its own.
    static int GetGlobalMaximumDetail() { return s_GlobalMaximumDetail; }
    static void SetGlobalMaximumDetail(int detail) { s_GlobalMaximumDetail = detail; }
    /// Those passes, as part of the source's.
    std::span<const ShaderPass> GetActivePasses() const;

    /// Whether this device runs every pass of its present level of detail, which it compiles to
    /// find out; false without a GL context or without such passes.
    bool IsSupported() const;

    /// Compiles on first use, for which it needs the GL context. Null for code that the driver
    /// refuses, which is logged once.
    const GlProgram* GetProgram(const ShaderVariant& variant) const;

private:
    struct Compiled {
        ShaderVariant variant;
        std::unique_ptr<GlProgram> program;
    };

    static inline int s_GlobalMaximumDetail = std::numeric_limits<int>::max();

    ShaderSource m_Source;
    int m_MaximumDetail = std::numeric_limits<int>::max();
    mutable std::vector<Compiled> m_Compiled;
    mutable int m_Generation = 0;
};

}  // namespace engine
