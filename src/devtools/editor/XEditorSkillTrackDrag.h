#pragma once

#include "engine/base/Callback.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/math/Vector2.h"
#include "engine/world/Component.h"

namespace engine {
class Camera;
}

namespace xgame {

/// An item on a timeline track that the pointer moves along the track, or stretches by either
/// edge. It stays on the track and keeps a smallest width.
class XEditorSkillTrackDrag : public engine::Component,
                              public engine::BeginDragHandler,
                              public engine::DragHandler,
                              public engine::EndDragHandler {
public:
    /// What `onDragChange` reports.
    enum DragKind { kLeftEdge = 1, kRightEdge = 2, kMove = 3 };

    static void Describe(engine::TypeBuilder<XEditorSkillTrackDrag>& type);

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    /// The width of the grab zone at each edge, in the item's units.
    float marginsDis = 20;
    float minWidth = 100;
    /// After every step of a drag, with its kind.
    engine::Callback<void(int kind)> onDragChange;

private:
    void OnStart() override;
    void OnDestroy() override;

    bool m_IsLeftDrag = false;
    bool m_IsRightDrag = false;
    engine::Vector2 m_PressPos;
    engine::Ref<engine::Camera> m_RootCamera;
    engine::Ref<engine::Camera> m_DragCamera;
};

}  // namespace xgame
