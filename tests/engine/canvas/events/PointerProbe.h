/*
 * Turns seven pointer handler calls into calls of a single callback, each with a short event name
 * and the event itself. The handlers receive the event by reference, and Share gives the shared
 * pointer that the callback's signature asks for. Describe exposes the callback as a field, which
 * is how a script can reach it.
 */
#pragma once

#include <string>

#include "engine/canvas/events/Handlers.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Component.h"

namespace test {

/// Tells a script of every pointer event that reaches its node.
class PointerProbe : public engine::Component,
                     public engine::PointerEnterHandler,
                     public engine::PointerExitHandler,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerClickHandler,
                     public engine::BeginDragHandler,
                     public engine::EndDragHandler {
public:
    using Event = engine::PointerEvent;

    static void Describe(engine::TypeBuilder<PointerProbe>& type) {
        type.Field<&PointerProbe::onEvent>("onEvent");
    }

    void OnPointerEnter(Event& event) override { onEvent("enter", Share(event)); }
    void OnPointerExit(Event& event) override { onEvent("exit", Share(event)); }
    void OnPointerDown(Event& event) override { onEvent("down", Share(event)); }
    void OnPointerUp(Event& event) override { onEvent("up", Share(event)); }
    void OnPointerClick(Event& event) override { onEvent("click", Share(event)); }
    void OnBeginDrag(Event& event) override { onEvent("begin", Share(event)); }
    void OnEndDrag(Event& event) override { onEvent("end", Share(event)); }

    // One callback serves all the handlers, so a listener tells them apart by the first argument,
    // where "begin" and "end" mean a drag.
    engine::Callback<void(std::string, std::shared_ptr<Event>)> onEvent;
};

}  // namespace test
