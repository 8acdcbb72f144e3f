/*
 * Builds the blended material for editor lines and draws line segments for one camera at a time.
 * Callers keep the material and pass it in with each draw, along with vertices in the node's own
 * space.
 */
#include "devtools/editor/EditorLines.h"

#include "engine/render/Camera.h"
#include "engine/render/LineDrawing.h"
#include "engine/render/Material.h"
#include "engine/world/SceneNode.h"

namespace xgame {
namespace {

constexpr float kSourceAlphaBlend = 5;
constexpr float kOneMinusSourceAlphaBlend = 10;
constexpr float kCullOff = 0;
constexpr float kDepthWriteOff = 0;

}  // namespace

engine::Ref<engine::Material> EditorLines::MakeMaterial() {
    const auto shader = engine::Shader::FindBuiltIn(engine::BuiltInShaders::kColored);
    auto material = engine::MakeAsset<engine::Material>(shader);
    material->SetFloat(engine::PropertyId("_SrcBlend"), kSourceAlphaBlend);
    material->SetFloat(engine::PropertyId("_DstBlend"), kOneMinusSourceAlphaBlend);
    material->SetFloat(engine::PropertyId("_Cull"), kCullOff);
    material->SetFloat(engine::PropertyId("_ZWrite"), kDepthWriteOff);
    return material;
}

void EditorLines::Draw(const engine::Camera& camera, const engine::Transform& node,
                       const engine::Material& material, std::span<const engine::Vertex> segments) {
    const int layer = node.GetNode().GetLayer();
    // The culling mask holds one bit per layer: layer 3 tests the bit of value 8. A camera whose
    // mask lacks the node's bit gets no lines.
    if ((camera.cullingMask & (1 << layer)) == 0) return;
    engine::LineDrawing::Draw(material, node.GetLocalToWorld(), segments);
}

}  // namespace xgame
