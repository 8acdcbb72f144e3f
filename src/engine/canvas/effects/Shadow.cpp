/*
 * Adds shifted copies of a mesh in the effect's colour, ahead of the original vertices so that
 * these are drawn last. The setters ask for a rebuild when a value really changes, and the rebuild
 * comes back through `ModifyMesh`.
 */
#include "engine/canvas/effects/Shadow.h"

#include <utility>

#include "engine/script/TypeBuilder.h"

namespace engine {

void Shadow::Describe(TypeBuilder<Shadow>& type) {
    type.StoredProperty<&Shadow::m_EffectColor, &Shadow::GetEffectColor, &Shadow::SetEffectColor>(
            "effectColor")
        .StoredProperty<&Shadow::m_EffectDistance, &Shadow::GetEffectDistance,
                        &Shadow::SetEffectDistance>("effectDistance")
        .StoredProperty<&Shadow::m_UseGraphicAlpha, &Shadow::UsesGraphicAlpha,
                        &Shadow::SetUseGraphicAlpha>("useGraphicAlpha");
}

void Shadow::SetEffectColor(Color color) {
    if (std::exchange(m_EffectColor, color) != color) RebuildGraphic();
}

void Shadow::SetEffectDistance(Vector2 distance) {
    if (std::exchange(m_EffectDistance, distance) != distance) RebuildGraphic();
}

void Shadow::SetUseGraphicAlpha(bool uses) {
    if (std::exchange(m_UseGraphicAlpha, uses) != uses) RebuildGraphic();
}

void Shadow::ModifyMesh(VertexBuilder& mesh) {
    AddCopiesBehind(mesh, {&m_EffectDistance, 1});
}

void Shadow::AddCopiesBehind(VertexBuilder& mesh, std::span<const Vector2> offsets) const {
    const size_t count = mesh.GetVertexCount();
    // Four vertices and four offsets make 20: the copies take 0 to 15, and 16 to 19 stay untouched
    // as the original.
    mesh.Repeat(static_cast<int>(offsets.size()) + 1);
    for (size_t copy = 0; copy < offsets.size(); ++copy) {
        for (Vertex& vertex : mesh.GetVertices().subspan(copy * count, count)) {
            // Read before the colour is overwritten. An effect alpha of 0.5 on a vertex alpha of
            // 0.5 gives 0.25.
            const float alpha = m_UseGraphicAlpha ? vertex.color.ToColor().a : 1;
            vertex.position += Vector3(offsets[copy]);
            vertex.color = Color32(m_EffectColor.WithAlpha(m_EffectColor.a * alpha));
        }
    }
}

}  // namespace engine
