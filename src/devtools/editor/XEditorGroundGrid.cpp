/*
 * Draws a square grid and two coloured axes after each camera's render while the component is
 * enabled. The render callback makes a material if none is set, then rebuilds the vertices from
 * the current size and colour, so changes show without a further call.
 */
#include "devtools/editor/XEditorGroundGrid.h"

#include "devtools/editor/EditorLines.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace xgame {

void XEditorGroundGrid::Describe(engine::TypeBuilder<XEditorGroundGrid>& type) {
    type.StoredField<&XEditorGroundGrid::color>("color")
        .StoredField<&XEditorGroundGrid::size>("size")
        .StoredField<&XEditorGroundGrid::lineMaterial>("lineMaterial");
}

void XEditorGroundGrid::OnEnable() {
    engine::Camera::AfterEachRender().Add(this, &XEditorGroundGrid::OnRenderObject);
}

void XEditorGroundGrid::OnDisable() {
    engine::Camera::AfterEachRender().Remove(this, &XEditorGroundGrid::OnRenderObject);
}

void XEditorGroundGrid::MakeLines(std::vector<engine::Vertex>& lines) const {
    using engine::Vector3;
    // Halved in whole units, as editing tools expect: an even size has no line at its far edge.
    const int halfSize = size / 2;
    const auto half = static_cast<float>(halfSize);
    const engine::Color32 line(color);
    lines.clear();
    // Four vertices per step and four for the axes; the clamp keeps a negative size from becoming
    // huge in the cast.
    lines.reserve(4 * static_cast<std::size_t>(std::max(size, 0)) + 4);
    for (int i = 0; i < size; ++i) {
        // Size 4 puts lines at -2, -1, 0 and 1; size 5 puts them at -2 to 2, even about the
        // origin.
        const float at = static_cast<float>(i) - half;
        lines.push_back({Vector3(-half, 0, at), line});
        lines.push_back({Vector3(half, 0, at), line});
        lines.push_back({Vector3(at, 0, -half), line});
        lines.push_back({Vector3(at, 0, half), line});
    }
    // The axes are added even at size 0, where half is 0 and both shrink to a point.
    const engine::Color32 red(engine::Color::Red());
    const engine::Color32 blue(engine::Color::Blue());
    lines.push_back({Vector3(-half, 0, 0), red});
    lines.push_back({Vector3(half, 0, 0), red});
    lines.push_back({Vector3(0, 0, -half), blue});
    lines.push_back({Vector3(0, 0, half), blue});
}

void XEditorGroundGrid::OnRenderObject(engine::Camera& camera) {
    if (!lineMaterial) lineMaterial = EditorLines::MakeMaterial();
    MakeLines(m_Lines);
    EditorLines::Draw(camera, GetTransform(), *lineMaterial, m_Lines);
}

}  // namespace xgame
