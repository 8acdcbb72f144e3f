/*
 * Finds the shown item nearest the middle of the view and scrolls the list to it. Without
 * isInertia the end of a drag calls Recenter at once; with it, the end only arms OnScroll, which
 * waits until the position barely changes between two events. Recenter passes its choice to
 * ScrollToIndex, which stores it, starts the glide and tells the listeners. Both the list and the
 * scroll rect must be on this node, or Recenter does nothing.
 */
#include "ui/views/lists/XListViewCenter.h"

#include <cmath>
#include <limits>

#include "engine/device/Input.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/views/XScrollRect.h"
#include "ui/views/lists/XListView.h"

namespace xgame::XGUI {

using engine::Vector2;

void XListViewCenter::Describe(engine::TypeBuilder<XListViewCenter>& type) {
    using C = XListViewCenter;
    type.StoredField<&C::isInertia>("isInertia")
        .StoredField<&C::crossvalue>("m_Crossvalue")
        .Field<&C::onCenterCallBack>("OnCenterCallBack")
        .Method<&C::ScrollToIndex>("ScrollToIndex(index, smoothTime)")
        .Method<&C::GetToIndex>("Getm_ToIndex")
        .Method<&C::OnBeginDrag>("OnBeginDrag(eventData)")
        .Method<&C::OnEndDrag>("OnEndDrag(eventData)");
}

void XListViewCenter::OnWake() {
    m_XListView = GetNode().GetComponent<XListView>();
    m_XScrollRect = GetNode().GetComponent<XScrollRect>();
    if (!m_XScrollRect) return;
    // Unclamped targets let the first and last items reach the middle too.
    m_XScrollRect->checkScrollValid = isInertia;
    m_XScrollRect->onValueChanged.Add(this, &XListViewCenter::OnScroll);
}

void XListViewCenter::ScrollToIndex(int index, float smoothTime) {
    m_ToIndex = index;
    if (m_XListView) m_XListView->ScrollToIndex(index, smoothTime, true);
    onCenterCallBack(m_ToIndex);
}

void XListViewCenter::OnBeginDrag(engine::PointerEvent&) {
    m_IsBeginDrag = true;
}

void XListViewCenter::OnEndDrag(engine::PointerEvent&) {
    if (isInertia) {
        m_IsInertiaDrag = true;
    } else if (std::exchange(m_IsBeginDrag, false)) {
        Recenter();
    }
}

void XListViewCenter::OnScroll(Vector2 position) {
    m_HorizontalScrollValue = engine::Input::GetAxis("Mouse X");
    if (m_IsInertiaDrag && isInertia) {
        const Vector2 moved = m_ScrollVect - position;
        // Zero does not count as rest: an axis that the list never scrolls along differs by 0 in
        // each event and would end the wait at once.
        const auto isStill = [](float d) { return d != 0 && std::abs(d) < kStillness; };
        if (isStill(moved.y) || isStill(moved.x)) {
            m_IsInertiaDrag = false;
            Recenter();
        }
    }
    m_ScrollVect = position;
}

void XListViewCenter::Recenter() {
    if (!m_XScrollRect || !m_XListView || !m_XListView->HasShownItems()) return;
    const auto& viewport = m_XListView->GetViewRect();
    if (!viewport) return;
    const Vector2 scrollOffset = m_XListView->GetScrollOffset();
    // The view's top left corner in content space, moved to where the motion is about to take it:
    // a velocity.x of -500 puts it 50 further right.
    const Vector2 origin =
        Vector2(-scrollOffset.x, scrollOffset.y) - kLookAhead * m_XScrollRect->velocity;
    const Vector2 half = viewport->GetRect().Size() * 0.5f;
    // A crossvalue of 0.3 becomes 0.7 while the mouse moves right; 0.5 is the same both ways.
    const float across = m_HorizontalScrollValue > 0 ? 1 - crossvalue : crossvalue;

    int nearest = -1;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const auto& [index, item] : m_XListView->GetListItems()) {
        if (!item->GetTransform()) continue;
        const engine::Transform& transform = *item->GetTransform();
        const Vector2 size = transform.GetRect().Size();
        const engine::Vector3 local = transform.GetLocalPosition();
        const Vector2 point(across * size.x + local.x, local.y - 0.5f * size.y);
        // At rest, with a scroll offset x of -300, a view 400 wide and crossvalue 0.5, an item 100
        // wide at x 450 gives 500 - 300 - 200 = 0, so it is centred.
        const Vector2 distance(point.x - origin.x - half.x, std::abs(point.y - origin.y) - half.y);
        if (distance.LengthSquared() < nearestDistance) {
            nearestDistance = distance.LengthSquared();
            nearest = index;
        }
    }
    // The look-ahead above needs the velocity, so the movement is stopped only after it was read.
    m_XScrollRect->StopMovement();
    ScrollToIndex(nearest, kCentringTime);
}

}  // namespace xgame::XGUI
