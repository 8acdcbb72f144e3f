/*
 * Holds the engine's own shaders as text and turns them into Shader objects on demand. FindBuiltIn
 * searches the table by name, makes the shader at its first request and returns the same object
 * from then on. The texts use the directives that ShaderSource::Parse reads, apart from the name
 * line, which is added when the shader is made.
 */
#include <array>

#include "engine/base/Immortal.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

struct BuiltIn {
    std::string_view name;
    std::string_view text;
};

// Canvas texts can leave out _MainTex and _Color, and screen texts _MainTex, because the parser
// adds them. A property has to stand above the state line that refers to it with $. The colored
// shader's defaults of 5 and 10 are SourceAlpha and OneMinusSourceAlpha in BlendFactor, so it
// blends by alpha until a material changes them.
constexpr BuiltIn kBuiltIns[] = {
    {BuiltInShaders::kCanvas, R"(
@pass canvas
@fragment
vec4 Fragment() { return BaseColor(); }
)"},
    {BuiltInShaders::kSprite, R"(
@tag RenderType Transparent
@pass canvas
@fragment
vec4 Fragment() { return BaseColor(); }
)"},
    {BuiltInShaders::kOpaque, R"(
@tag RenderType Opaque
@property texture _MainTex
@property color _Color
@pass opaque
@fragment
vec4 Fragment() { return vec4(Fogged((texture(_MainTex, vUv) * vColor * _Color).rgb), 1.0); }
)"},
    {BuiltInShaders::kLit, R"(
@tag RenderType Opaque
@property texture _MainTex
@property color _Color
@pass opaque
@fragment
vec4 Fragment() {
    vec4 albedo = texture(_MainTex, vUv) * vColor * _Color;
    return vec4(Fogged(Lit(albedo.rgb)), 1.0);
}
)"},
    {BuiltInShaders::kWater, R"(
@tag RenderType Transparent
@property color _Color 0.16 0.36 0.5 0.85
@property texture _ReflectionTex black
@property texture _RefractionTex black
@property float _Distortion 0.015
@property float _Reflectivity 0.55
@keywords WATER_REFLECTIVE WATER_REFRACTIVE
@pass transparent
@fragment
vec4 Fragment() {
    vec2 screen = gl_FragCoord.xy / uScreenSize;
    vec2 ripple = vec2(sin(vWorldPosition.x * 3.0 + uTime * 1.7),
                       cos(vWorldPosition.z * 2.6 + uTime * 1.3)) * _Distortion;
    vec3 color = Lit(_Color.rgb);
    float alpha = _Color.a;
#ifdef WATER_REFRACTIVE
    color = mix(texture(_RefractionTex, screen + ripple).rgb, color, 0.6);
    alpha = 1.0;
#endif
#ifdef WATER_REFLECTIVE
    color = mix(color, texture(_ReflectionTex, screen + ripple).rgb, _Reflectivity);
#endif
    return vec4(Fogged(color), alpha);
}
)"},
    {BuiltInShaders::kCopy, R"(
@pass screen
@fragment
vec4 Fragment() { return texture(_MainTex, vUv); }
)"},
    {BuiltInShaders::kColored, R"(
@tag RenderType Transparent
@property float _SrcBlend 5
@property float _DstBlend 10
@property float _Cull 0
@property float _ZWrite 0
@pass transparent
@blend $_SrcBlend $_DstBlend
@cull $_Cull
@depth-write $_ZWrite
@fragment
vec4 Fragment() { return vColor; }
)"},
    {BuiltInShaders::kError, R"(
@pass transparent
@cull off
@fragment
vec4 Fragment() { return vec4(1.0, 0.0, 1.0, 1.0); }
)"},
};

}  // namespace

Ref<Shader> Shader::FindBuiltIn(std::string_view name) {
    // Slot i belongs to entry i of the table, so the two have the same length by construction.
    auto& shaders = Immortal<std::array<Ref<Shader>, std::size(kBuiltIns)>>();
    for (std::size_t i = 0; i < shaders.size(); ++i) {
        if (kBuiltIns[i].name != name) continue;
        if (!shaders[i]) {
            // Each text starts with a line break, which ends the name line put before it. Without
            // that break the first directive would become part of the name.
            shaders[i] =
                MakeAsset<Shader>(std::string("@shader ").append(name).append(kBuiltIns[i].text));
        }
        return shaders[i];
    }
    // Null lets a caller go on to look elsewhere, as the material importer does with content
    // files.
    return nullptr;
}

}  // namespace engine
