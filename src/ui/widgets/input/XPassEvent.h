#pragma once

#include "engine/canvas/events/EventSystem.h"
#include "engine/canvas/events/Handlers.h"
#include "engine/world/Component.h"

namespace xgame {

/// A see-through layer: it hears clicks itself and hands them, and optionally drags, to what lies
/// beneath it, so a full-screen layer can react without keeping the control under the finger from
/// reacting too.
class XPassEvent : public engine::Component,
                   public engine::PointerClickHandler,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::BeginDragHandler,
                   public engine::EndDragHandler,
                   public engine::DragHandler {
public:
    using CilckEvent = engine::Callback<void()>;

    static void Describe(engine::TypeBuilder<XPassEvent>& type);

    void OnPointerClick(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;

    /// The node the layer looks through, by instance id; 0 for none.
    void SetBlockInstanceID(int instanceId) { m_BlockInstanceId = instanceId; }
    bool GetPenetrate() const { return isPenetrate; }
    void SetPenetrate(bool value) { isPenetrate = value; }

    /// The node beneath the pointer that gets what the layer passes on, or null.
    engine::SceneNode* GetHitObjects(const engine::PointerEvent& event) const;

    /// Fires for every click passed on, unless a marker prevents it.
    CilckEvent onClick;
    /// Drags go on to the scroll rects beneath too.
    bool isAll = false;
    bool isDraging = false;
    /// At start the layer undoes the screen's adaptation scale.
    bool isAdpat = true;
    /// Honour `XPreventClick` markers.
    bool isPreventClick = false;
    /// Whether a blocked node is looked through (true) or stops the search (false).
    bool isPenetrate = true;

protected:
    void OnEnable() override { isDraging = false; }
    void OnStart() override;
    void OnDestroy() override { onClick.Clear(); }

private:
    void PassEvent(engine::PointerEvent& event);
    void PassHitObjet(engine::PointerEvent& event, engine::EventKind kind) const;
    void Debug(std::string_view text, const engine::SceneNode& node) const;

    engine::Ref<engine::SceneNode> m_FirstHitGObj;
    int m_BlockInstanceId = 0;
    bool m_Debug = false;
    bool m_HasPassEvent = false;
};

}  // namespace xgame
