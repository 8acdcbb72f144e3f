#pragma once

#include <vector>

#include "engine/canvas/events/Handlers.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/world/Component.h"

namespace xgame::XGUI {

/// Turns a target about its own vertical axis as the pointer is dragged sideways.
class XTouchRotTarget : public engine::Component, public engine::DragHandler {
public:
    static void Describe(engine::TypeBuilder<XTouchRotTarget>& type);

    /// Each drag step adds its own turn, on top of those still running.
    void OnDrag(engine::PointerEvent& event) override;

    engine::Ref<engine::Transform> target;
    /// Degrees per pixel of sideways movement.
    float speed = 3;
    /// Seconds of each step's turn.
    float time = 1;
    engine::Ease ease = engine::Ease::OutExpo;

protected:
    void OnDestroy() override;

private:
    std::vector<engine::TweenPtr> m_Turns;
};

}  // namespace xgame::XGUI
