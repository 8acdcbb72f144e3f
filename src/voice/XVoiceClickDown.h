/*
 * Turns four pointer events into calls of one callback, passing a number for the kind of event.
 */
#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/world/Component.h"

namespace xgame {

/// Tells a script, by number, what the pointer does on the talk button.
class XVoiceClickDown : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerUpHandler,
                        public engine::PointerExitHandler,
                        public engine::PointerEnterHandler {
public:
    // Scripts receive these as plain numbers, 1 to 4 in this order, so reordering them changes
    // what a script is told.
    enum EventType { Down = 1, Up, Exit, Enter };

    static void Describe(engine::TypeBuilder<XVoiceClickDown>& type);

    engine::Callback<void(int eventType)> onEventType;

private:
    void OnPointerDown(engine::PointerEvent&) override { onEventType(Down); }
    void OnPointerUp(engine::PointerEvent&) override { onEventType(Up); }
    void OnPointerExit(engine::PointerEvent&) override { onEventType(Exit); }
    void OnPointerEnter(engine::PointerEvent&) override { onEventType(Enter); }
    // Lets go of the assigned function when the component is destroyed.
    void OnDestroy() override { onEventType = {}; }
};

}  // namespace xgame
