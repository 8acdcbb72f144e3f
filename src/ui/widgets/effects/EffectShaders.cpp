/*
 * Makes materials from registered shaders, tells which shader a material uses, and writes a
 * sprite's area into a quad's second texture coordinates for effects that lay a second picture
 * over a graphic.
 */
#include "ui/widgets/effects/EffectShaders.h"

#include <algorithm>
#include <array>

#include "assets/XShader.h"
#include "engine/canvas/geometry/VertexBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace xgame::EffectShaders {

bool Uses(const engine::Ref<engine::Material>& material, std::string_view shaderName) {
    return material && material->GetShader() && material->GetShader()->GetName() == shaderName;
}

engine::Ref<engine::Material> MakeMaterial(std::string_view shaderName) {
    const auto shader = XShader::GetShader(shaderName);
    return shader ? engine::MakeAsset<engine::Material>(shader) : nullptr;
}

void SetCornerUv2(engine::VertexBuilder& mesh, const engine::Ref<engine::Sprite>& sprite) {
    const engine::Vector4 uv = sprite ? sprite->GetOuterUv() : engine::Vector4();
    // An outer area of (0.25, 0.5, 0.75, 1) gives (0.25, 0.5), (0.25, 1), (0.75, 1) and (0.75,
    // 0.5).
    const std::array<engine::Vector2, 4> corners = {
        engine::Vector2(uv.x, uv.y), {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
    const auto vertices = mesh.GetVertices();
    // The smaller count guards meshes with fewer than four vertices.
    for (size_t i = 0; i < std::min(vertices.size(), corners.size()); ++i) {
        vertices[i].uv2 = corners[i];
    }
}

}  // namespace xgame::EffectShaders
