#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/world/Component.h"

namespace xgame {

/// Repeats while its control is held: after `triggerTime` seconds, and one more frame, it calls
/// `onLongFrameTrigger` every frame until the pointer is lifted, with the time the press began.
class XProfilerLongClick : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::PointerUpHandler {
public:
    static void Describe(engine::TypeBuilder<XProfilerLongClick>& type);

    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

    float triggerTime = 0.2f;
    /// With the game time at which the press began.
    engine::Callback<void(float pressTime)> onLongFrameTrigger;

private:
    engine::Routine Repeat();

    engine::Routine m_Press;
};

}  // namespace xgame
