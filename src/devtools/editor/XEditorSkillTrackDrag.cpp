/*
 * Moves or resizes a track item while the pointer drags it. OnBeginDrag picks the camera and, from
 * the press position, the kind of drag. OnDrag then works in the track's space, limits the new
 * position and width, applies both and reports the kind, and OnEndDrag resets the flags.
 */
#include "devtools/editor/XEditorSkillTrackDrag.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/events/PointerEvent.h"
#include "engine/render/Camera.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace xgame {
namespace {

constexpr int kWidthAxis = 0;

}  // namespace

void XEditorSkillTrackDrag::Describe(engine::TypeBuilder<XEditorSkillTrackDrag>& type) {
    type.StoredField<&XEditorSkillTrackDrag::marginsDis>("marginsDis")
        .StoredField<&XEditorSkillTrackDrag::minWidth>("minWidth")
        .Field<&XEditorSkillTrackDrag::onDragChange>("onDragChange")
        .Method<&XEditorSkillTrackDrag::OnBeginDrag>("OnBeginDrag(event)")
        .Method<&XEditorSkillTrackDrag::OnDrag>("OnDrag(event)")
        .Method<&XEditorSkillTrackDrag::OnEndDrag>("OnEndDrag(event)");
}

void XEditorSkillTrackDrag::OnStart() {
    const auto* canvas = GetNode().GetComponentInParent<engine::Canvas>();
    const auto root = canvas ? canvas->GetRootCanvas() : nullptr;
    m_RootCamera = root ? root->GetWorldCamera() : nullptr;
}

void XEditorSkillTrackDrag::OnBeginDrag(engine::PointerEvent& event) {
    // The root canvas's camera comes first; the event's press camera serves when there is none.
    m_DragCamera = m_RootCamera ? m_RootCamera : event.GetPressCamera();
    const engine::Transform& item = GetTransform();
    // The press decides the kind: by the time a drag begins, the pointer has passed the threshold
    // and may have left a narrow edge.
    const auto press = engine::ScreenSpace::ToLocalPoint(item, event.pressPosition, m_DragCamera);
    if (!press) return;
    m_PressPos = *press;
    const float width = item.GetRect().width;
    // With width 200 and margin 20, x up to 20 takes the left edge and x from 180 the right. On an
    // item so narrow that the zones overlap, left wins.
    m_IsLeftDrag = m_PressPos.x <= marginsDis;
    m_IsRightDrag = !m_IsLeftDrag && m_PressPos.x >= width - marginsDis;
}

void XEditorSkillTrackDrag::OnDrag(engine::PointerEvent& event) {
    engine::Transform& item = GetTransform();
    const engine::Transform* track = item.GetParent();
    if (!track) return;
    const auto point = engine::ScreenSpace::ToLocalPoint(*track, event.position, m_DragCamera);
    if (!point) return;
    const float start = item.GetAnchoredPosition().x;
    const float width = item.GetRect().width;
    const float trackWidth = track->GetRect().width;
    float x = start;
    float w = width;
    DragKind kind = kMove;
    if (m_IsRightDrag) {
        // Start 50 and pointer 300 on a track of 400 give width 250; pointer 120 gives 70, which a
        // minimum of 100 raises.
        w = std::max(minWidth, std::min(trackWidth - start, point->x - start));
        kind = kRightEdge;
    } else if (m_IsLeftDrag) {
        x = std::max(0.0f, std::min(start + width - minWidth, point->x));
        // The width gives up what the start gains, so the right edge stays put: start 50, width
        // 200 and pointer 80 give x 80 and width 170.
        w = width - (x - start);
        kind = kLeftEdge;
    } else {
        // Subtracting the press offset keeps the grabbed spot under the pointer instead of jumping
        // the item's start to it.
        x = std::max(0.0f, std::min(trackWidth - width, point->x - m_PressPos.x));
    }
    item.SetAnchoredPosition({x, item.GetAnchoredPosition().y});
    item.SetSize(kWidthAxis, w);
    onDragChange(kind);
}

void XEditorSkillTrackDrag::OnEndDrag(engine::PointerEvent&) {
    m_IsLeftDrag = m_IsRightDrag = false;
}

void XEditorSkillTrackDrag::OnDestroy() {
    onDragChange.Clear();
}

}  // namespace xgame
