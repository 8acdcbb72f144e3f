#pragma once

#include <optional>

#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/world/Component.h"
#include "ui/widgets/input/PointerPass.h"

namespace xgame {

/// The tutorial overlay: it covers the screen and hands presses, releases and clicks to the
/// buttons, sticks or toggles beneath it, to at most `passCount` of them.
class XGuidePass : public engine::Component,
                   public engine::PointerClickHandler,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler {
public:
    using Nodes = PointerPass::Nodes;

    static void Describe(engine::TypeBuilder<XGuidePass>& type);

    void OnPointerClick(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;

    void SetBlockInstanceID(int instanceId) { m_BlockInstanceId = instanceId; }
    /// The controls beneath the pointer that would get what the overlay passes on.
    Nodes GetHitObjects(const engine::PointerEvent& event);

    /// How many controls beneath get the events.
    int passCount = 1;

private:
    void PassPressOrRelease(engine::PointerEvent& event, engine::EventKind kind);
    void PassEvent(engine::PointerEvent& event, Nodes targets, engine::EventKind kind);
    static bool IsTarget(const engine::SceneNode& node, int& wanted);

    int m_BlockInstanceId = 0;
    bool m_Debug = false;
    bool m_HasPassEvent = false;
    int m_CurPassCount = 1;
    /// Found at the first event of a press, and kept until its click.
    std::optional<Nodes> m_HitObjs;
};

}  // namespace xgame
