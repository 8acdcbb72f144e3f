/*
 * Overwrites the vertex colours of a graphic's mesh with a blend between two colours. ModifyMesh
 * picks the axis and the order of the colours, and Paint does the blending. The current pair is
 * what gets painted, while the cached pair remembers the real colours so that SetGray can bring
 * them back.
 */
#include "ui/text/GradientEffect.h"

#include <algorithm>

#include "engine/script/TypeBuilder.h"

namespace xgame {

void GradientEffect::Describe(engine::TypeBuilder<GradientEffect>& type) {
    type.Stored<&GradientEffect::m_Direction>("m_Direction")
        .Stored<&GradientEffect::m_TopColor>("_topColor")
        .Stored<&GradientEffect::m_BottomColor>("_bottomColor")
        .AfterRead<&GradientEffect::KeepStoredColors>()
        .Field<&GradientEffect::m_Direction>("m_Direction")
        .Property<&GradientEffect::GetTopColor, &GradientEffect::SetTopColor>("topColor")
        .Property<&GradientEffect::GetBottomColor, &GradientEffect::SetBottomColor>("bottomColor")
        .Method<&GradientEffect::SetGray>("SetGray(res)");
}

void GradientEffect::SetGray(bool res) {
    m_TopColor = res ? kGrayTopColor : m_TopCacheColor;
    m_BottomColor = res ? kGrayBottomColor : m_BottomCacheColor;
}

void GradientEffect::ModifyMesh(engine::VertexBuilder& mesh) {
    if (!IsActiveAndEnabled() || mesh.GetVertexCount() == 0) return;
    // The low end of the vertical axis is the bottom, so the bottom colour goes first. Across the
    // width, the top colour is at the low end.
    if (m_Direction == Direction::Vertical) return Paint(mesh, 1, m_BottomColor, m_TopColor);
    Paint(mesh, 0, m_TopColor, m_BottomColor);
}

// Only the current pair is stored. Without this copy, SetGray(false) after a read would bring back
// the default white and black.
void GradientEffect::KeepStoredColors() {
    m_TopCacheColor = m_TopColor;
    m_BottomCacheColor = m_BottomColor;
}

void GradientEffect::Paint(engine::VertexBuilder& mesh, int axis, engine::Color from,
                           engine::Color to) const {
    const auto vertices = mesh.GetVertices();
    const auto [low, high] = std::minmax_element(
        vertices.begin(), vertices.end(),
        [axis](const auto& a, const auto& b) { return a.position[axis] < b.position[axis]; });
    const float start = low->position[axis];
    const float span = high->position[axis] - start;
    for (engine::Vertex& vertex : vertices) {
        // All on one line: the whole graphic takes the colour of its start.
        const float t = span > 0 ? (vertex.position[axis] - start) / span : 0;
        // For positions from 10 to 50, a vertex at 20 gets t = 0.25. As t stays within 0 to 1, the
        // unclamped blend cannot overshoot.
        vertex.color = engine::Color32(engine::Color::LerpUnclamped(from, to, t));
    }
}

}  // namespace xgame
