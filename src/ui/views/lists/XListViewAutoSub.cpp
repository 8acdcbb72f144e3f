/*
 * Snaps a list to a row once a drag has ended and the movement is slow enough. The drag handlers
 * set two flags, and the speed is tested at release and again at each later scroll event. AutoSub
 * turns the scroll position into an index, FinishCallBack stores and reports it, and ScrollToIndex
 * then glides to the stored index, so those two run in that order.
 */
#include "ui/views/lists/XListViewAutoSub.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "ui/views/XScrollRect.h"
#include "ui/views/lists/XListView.h"

namespace xgame {

void XListViewAutoSub::Describe(engine::TypeBuilder<XListViewAutoSub>& type) {
    using A = XListViewAutoSub;
    type.StoredField<&A::scrollType>("scrollType")
        .StoredField<&A::smoothTime>("smoothTime")
        .StoredField<&A::isCenter>("isCenter")
        .StoredField<&A::endVelocity>("endVelocity")
        .StoredField<&A::showDataCount>("showDataCount")
        .Field<&A::onFinishCallBack>("onFinishCallBack")
        .Method<&A::FinishCallBack>("FinishCallBack(index)")
        .Method<&A::ScrollToIndex>("ScrollToIndex(index)")
        .Method<&A::GetToIndex>("Getm_ToIndex")
        .Method<&A::OnBeginDrag>("OnBeginDrag(eventData)")
        .Method<&A::OnEndDrag>("OnEndDrag(eventData)");
}

void XListViewAutoSub::OnWake() {
    m_XListView = GetNode().GetComponent<XGUI::XListView>();
    m_XScrollRect = GetNode().GetComponent<XGUI::XScrollRect>();
    if (m_XScrollRect) m_XScrollRect->onValueChanged.Add(this, &XListViewAutoSub::OnScroll);
}

void XListViewAutoSub::FinishCallBack(int index) {
    m_ToIndex = index;
    onFinishCallBack(index);
}

void XListViewAutoSub::ScrollToIndex(int) {
    if (!m_XListView) return;
    if (m_XScrollRect) m_XScrollRect->StopMovement();
    m_XListView->ScrollToIndex(m_ToIndex, smoothTime, isCenter);
}

void XListViewAutoSub::OnBeginDrag(engine::PointerEvent&) {
    m_IsBeginDrag = true;
    m_IsEndDrag = false;
}

void XListViewAutoSub::OnEndDrag(engine::PointerEvent&) {
    m_IsEndDrag = true;
    if (m_IsBeginDrag && IsSlowEnough()) AutoSub();
}

void XListViewAutoSub::OnScroll(engine::Vector2) {
    if (m_IsBeginDrag && m_IsEndDrag && IsSlowEnough()) AutoSub();
}

bool XListViewAutoSub::IsSlowEnough() const {
    if (!m_XScrollRect) return true;
    const int axis = scrollType == ScrollType::Horizontal ? 0 : 1;
    return std::abs(m_XScrollRect->velocity[axis] * kVelocityShare) <= endVelocity;
}

void XListViewAutoSub::AutoSub() {
    // Both flags drop first, because the glide itself raises scroll events that would otherwise
    // start another snap.
    m_IsBeginDrag = m_IsEndDrag = false;
    if (!m_XScrollRect) return;
    const float position = scrollType == ScrollType::Horizontal
                               ? m_XScrollRect->GetHorizontalNormalizedPosition()
                               : 1 - m_XScrollRect->GetVerticalNormalizedPosition();
    const int count = m_XListView ? m_XListView->GetDataCount() : 0;
    int index = 0;
    // The test keeps the divisor above zero. With 10 rows and 4 shown, a page is 1/6, so position
    // 0.5 gives row 3.
    if (showDataCount < static_cast<float>(count)) {
        const float page = 1 / (static_cast<float>(count) - showDataCount);
        index = engine::SaturateCast<int>(std::nearbyint(position / page));
    }
    FinishCallBack(index);
    // Beyond either end the index is still reported, but no glide starts.
    if (position >= 0 && position <= 1) ScrollToIndex(index);
}

}  // namespace xgame
