/*
 * Draws fading guide lines after each camera's render while the component is enabled. Enabling
 * adds the render callback and disabling removes the same pair of object and method. The callback
 * rebuilds the vertices from the current size and colour each time, so a change shows at the next
 * render.
 */
#include "devtools/editor/XEditorGridAssistLine.h"

#include "devtools/editor/EditorLines.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace xgame {

void XEditorGridAssistLine::Describe(engine::TypeBuilder<XEditorGridAssistLine>& type) {
    type.StoredField<&XEditorGridAssistLine::lineMaterial>("lineMaterial")
        .StoredField<&XEditorGridAssistLine::focusTs>("focusTs")
        .StoredField<&XEditorGridAssistLine::focusPos>("focusPos")
        .StoredField<&XEditorGridAssistLine::color>("color")
        .StoredField<&XEditorGridAssistLine::size>("size");
}

void XEditorGridAssistLine::OnEnable() {
    engine::Camera::AfterEachRender().Add(this, &XEditorGridAssistLine::OnRenderObject);
}

void XEditorGridAssistLine::OnDisable() {
    engine::Camera::AfterEachRender().Remove(this, &XEditorGridAssistLine::OnRenderObject);
}

void XEditorGridAssistLine::MakeLines(std::vector<engine::Vertex>& lines) const {
    using engine::Vector3;
    lines.clear();
    // Without this, a negative size would become a huge count in the cast for reserve.
    if (size <= 0) return;
    const int half = size / 2;
    const float middle = static_cast<float>(half);
    const float end = static_cast<float>(size);
    const engine::Color32 faded(color.WithAlpha(0));
    // Two lines per step, each of two segments with two vertices, make 8.
    lines.reserve(8 * static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        const float at = static_cast<float>(i);
        // With size 10, half is 5: i = 2 gives 0.2, i = 5 gives the peak of 0.5 and i = 8 gives
        // 0.2 again. The lines at i = 0 are fully transparent.
        const float alpha = static_cast<float>(i <= half ? i : size - i) / end;
        const engine::Color32 strong(color.WithAlpha(alpha));
        const Vector3 alongX[] = {{0, 0, at}, {middle, 0, at}, {end, 0, at}};
        const Vector3 alongZ[] = {{at, 0, 0}, {at, 0, middle}, {at, 0, end}};
        for (const auto& line : {alongX, alongZ}) {
            lines.push_back({line[0], faded});
            lines.push_back({line[1], strong});
            lines.push_back({line[1], strong});
            lines.push_back({line[2], faded});
        }
    }
}

void XEditorGridAssistLine::OnRenderObject(engine::Camera& camera) {
    if (!lineMaterial) lineMaterial = EditorLines::MakeMaterial();
    MakeLines(m_Lines);
    EditorLines::Draw(camera, GetTransform(), *lineMaterial, m_Lines);
}

}  // namespace xgame
