#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/world/Component.h"

namespace xgame::XGUI {

class XListView;
class XScrollRect;

/// Brings the item nearest the middle of its list's view into the middle once a drag ends, or once
/// the motion that the drag left dies out: a carousel of choices.
class XListViewCenter : public engine::Component,
                        public engine::BeginDragHandler,
                        public engine::EndDragHandler {
public:
    static void Describe(engine::TypeBuilder<XListViewCenter>& type);

    void ScrollToIndex(int index, float smoothTime);
    int GetToIndex() const { return m_ToIndex; }

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    /// Waits for the motion to die out; without it, the ends of the list can be centred too.
    bool isInertia = true;
    /// Where across an item its middle is taken, as a share of its width.
    float crossvalue = 0.5f;
    engine::Callback<void(int index)> onCenterCallBack;

protected:
    void OnWake() override;
    void OnEnable() override { Recenter(); }

private:
    static constexpr float kStillness = 0.0005f;
    static constexpr float kCentringTime = 0.1f;
    /// How far ahead the motion is foreseen, in seconds.
    static constexpr float kLookAhead = 0.1f;

    void OnScroll(engine::Vector2 position);
    void Recenter();

    engine::Ref<XListView> m_XListView;
    engine::Ref<XScrollRect> m_XScrollRect;
    bool m_IsBeginDrag = false;
    int m_ToIndex = -1;
    bool m_IsInertiaDrag = false;
    engine::Vector2 m_ScrollVect;
    float m_HorizontalScrollValue = 0;
};

}  // namespace xgame::XGUI
