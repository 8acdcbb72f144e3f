#include "ui/widgets/effects/XMirrorImage.h"

#include <array>

#include "engine/canvas/geometry/VertexBuilder.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/script/TypeBuilder.h"

namespace {

constexpr int kSlicedVertexCount = 36;

/// Squeezes the full nine-cell mesh into its left half, keeping the right border's width: the
/// centre column ends at the middle, and the right border follows it.
void ShrinkSliced(std::span<engine::Vertex> vertices, float centre) {
    const float border = vertices[27].position.x - vertices[24].position.x;
    constexpr std::array kCentreEdge = {14, 15, 18, 19, 22, 23};
    constexpr std::array kBorderLeft = {25, 24, 29, 28, 33, 32};
    constexpr std::array kBorderRight = {26, 27, 30, 31, 34, 35};
    for (size_t i = 0; i < kCentreEdge.size(); ++i) {
        vertices[kCentreEdge[i]].position.x = centre;
        vertices[kBorderLeft[i]].position.x = centre;
    }
    for (size_t i = 0; i < kBorderRight.size(); ++i) {
        vertices[kBorderRight[i]].position.x = vertices[kBorderLeft[i]].position.x + border;
    }
}

}  // namespace

void XMirrorImage::Describe(engine::TypeBuilder<XMirrorImage>& type) {
    type.StoredField<&XMirrorImage::mirrorDirection>("m_MirrorDirection")
        .StoredField<&XMirrorImage::offset>("m_Offset");
}

void XMirrorImage::ModifyMesh(engine::VertexBuilder& mesh) {
    m_TargetImage = GetGraphic().As<engine::Image>();
    const int count = mesh.GetVertexCount();
    if (!m_TargetImage || count == 0) return;
    const engine::Rect rect = m_TargetImage->GetRect();
    const float centre = rect.x + rect.width / 2;
    const bool isSliced = m_TargetImage->GetImageType() == engine::ImageType::Sliced;
    if (isSliced && count == kSlicedVertexCount && mirrorDirection == MirrorDirection::Right) {
        ShrinkSliced(mesh.GetVertices(), centre);
    } else {
        Shrink(mesh.GetVertices(), rect.x, rect.width);
    }

    // Reversed, so that the mirrored quads still face the camera.
    for (int i = count - 1; i >= 0; --i) {
        engine::Vertex mirrored = mesh.GetVertices()[i];
        mirrored.position.x = 2 * centre - mirrored.position.x;
        mesh.AddVertex(mirrored);
    }
    for (int i = count; i + 3 < 2 * count; i += 4) {
        mesh.AddTriangle(i, i + 1, i + 2);
        mesh.AddTriangle(i, i + 2, i + 3);
    }
}

void XMirrorImage::Shrink(std::span<engine::Vertex> vertices, float x, float width) const {
    for (engine::Vertex& vertex : vertices) {
        const float squeezed = (vertex.position.x + x) / 2;
        vertex.position.x = mirrorDirection == MirrorDirection::Right
                                ? squeezed - offset / 2
                                : offset + squeezed + width / 2;
    }
}
