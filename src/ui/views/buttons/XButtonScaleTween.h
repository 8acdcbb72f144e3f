#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/math/Vector3.h"
#include "engine/world/Component.h"

namespace xgame::XGUI {

/// Shrinks its node's control while that is held.
class XButtonScaleTween : public engine::Component,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler,
                          public engine::PointerExitHandler {
public:
    static void Describe(engine::TypeBuilder<XButtonScaleTween>& type);

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent&) override { Release(onPointerUp); }
    void OnPointerExit(engine::PointerEvent&) override { Release(onPointerExit); }

    /// The held scale, as a share of the one that the target had on waking.
    float endValue = 0.9f;
    float duration = 0.1f;
    bool isEnable = true;
    /// On waking it defaults to the node itself.
    engine::Ref<engine::Transform> handleTarget;
    engine::Callback<void()> onPointerDown;
    engine::Callback<void()> onPointerUp;
    engine::Callback<void()> onPointerExit;

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    bool Responds() const;
    void Release(const engine::Callback<void()>& notice);
    void ScaleTo(float share);

    engine::Vector3 m_OriginalScale = engine::Vector3::One();
    bool m_IsDown = false;
};

}  // namespace xgame::XGUI
