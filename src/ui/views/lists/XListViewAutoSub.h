#pragma once

#include "engine/canvas/events/Handlers.h"
#include "engine/world/Component.h"

namespace xgame {

namespace XGUI {
class XListView;
class XScrollRect;
}  // namespace XGUI

/// Snaps a paged list to a whole page once a drag has ended and the list has slowed down enough.
class XListViewAutoSub : public engine::Component,
                         public engine::BeginDragHandler,
                         public engine::EndDragHandler {
public:
    enum class ScrollType { Horizontal, Vertical };
    static constexpr engine::Enumerator<ScrollType> kScrollTypeNames[] = {
        {"horizontal", ScrollType::Horizontal}, {"vertical", ScrollType::Vertical}};

    static void Describe(engine::TypeBuilder<XListViewAutoSub>& type);

    void FinishCallBack(int index);
    /// Glides to the page of the last snap; the argument is not used.
    void ScrollToIndex(int index);
    int GetToIndex() const { return m_ToIndex; }

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    ScrollType scrollType = ScrollType::Horizontal;
    float smoothTime = 0.1f;
    bool isCenter = false;
    /// It snaps once a tenth of the speed along its axis is at most this.
    float endVelocity = 10;
    /// Rows in view at once.
    float showDataCount = 4;
    engine::Callback<void(int index)> onFinishCallBack;

protected:
    void OnWake() override;

private:
    static constexpr float kVelocityShare = 0.1f;

    void OnScroll(engine::Vector2 position);
    bool IsSlowEnough() const;
    void AutoSub();

    engine::Ref<XGUI::XListView> m_XListView;
    engine::Ref<XGUI::XScrollRect> m_XScrollRect;
    int m_ToIndex = -1;
    bool m_IsBeginDrag = false;
    bool m_IsEndDrag = false;
};

}  // namespace xgame
