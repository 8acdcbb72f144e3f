#include <array>

#include "engine/base/Immortal.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

struct BuiltIn {
    std::string_view name;
    std::string_view text;
};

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
    {BuiltInShaders::kCopy, R"(
@pass screen
@fragment
vec4 Fragment() { return texture(_MainTex, vUv); }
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
    auto& shaders = Immortal<std::array<Ref<Shader>, std::size(kBuiltIns)>>();
    for (std::size_t i = 0; i < shaders.size(); ++i) {
        if (kBuiltIns[i].name != name) continue;
        if (!shaders[i]) {
            shaders[i] =
                MakeAsset<Shader>(std::string("@shader ").append(name).append(kBuiltIns[i].text));
        }
        return shaders[i];
    }
    return nullptr;
}

}  // namespace engine
