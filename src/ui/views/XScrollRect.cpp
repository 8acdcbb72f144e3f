/*
 * Glides the content of a scroll rect to a target, and mirrors its position in four arrows and a
 * slider. `ScrollToPosition` only records the target; `OnFrame` then moves the content a step each
 * frame until it arrives or a drag cancels the glide. Position changes reach `ShowPosition`
 * through `onValueChanged`, and the slider's changes come back through `FollowSlider`.
 */
#include "ui/views/XScrollRect.h"

#include <algorithm>
#include <limits>

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"
#include "ui/views/XSlider.h"

namespace xgame::XGUI {

using engine::Vector2;

void XScrollRect::Describe(engine::TypeBuilder<XScrollRect>& type) {
    // The strings are the names the members are looked up by, so `PostionOffes` has to keep its
    // spelling although the member is `positionOffset`.
    type.Stored<&XScrollRect::m_UpArrow>("m_UpArrow")
        .Stored<&XScrollRect::m_DownArrow>("m_DownArrow")
        .Stored<&XScrollRect::m_LeftArrow>("m_LeftArrow")
        .Stored<&XScrollRect::m_RightArrow>("m_RightArrow")
        .Stored<&XScrollRect::m_VerticalSlider>("m_VerticalSlider")
        .StoredField<&XScrollRect::checkScrollValid>("checkScrollValid")
        .StoredField<&XScrollRect::positionOffset>("PostionOffes")
        .StoredField<&XScrollRect::upLimit>("UpLimit")
        .StoredField<&XScrollRect::downLimit>("DownLimit")
        .Field<&XScrollRect::onBeginDrag>("onBeginDrag")
        .Field<&XScrollRect::onEndDrag>("onEndDrag")
        .Method<&XScrollRect::ScrollToPosition>("ScrollToPosition(value, smoothTime)")
        .Method<&XScrollRect::ScrollToNextPage>("ScrollToNextPage")
        .Method<&XScrollRect::ScrollToPrevPage>("ScrollToPrevPage")
        .Method<&XScrollRect::ScrollToTop>("ScrollToTop(smoothTime)")
        .Method<&XScrollRect::ScrollToBottom>("ScrollToBottom(smoothTime)");
}

// A call during a glide replaces the target but leaves `m_CVelocity`, so the content turns towards
// the new place from its current speed.
void XScrollRect::ScrollToPosition(Vector2 value, float smoothTime) {
    m_SmoothTime = smoothTime;
    m_ScrollTo = ScrollValid(value);
    m_ScrollToing = true;
}

void XScrollRect::ScrollByPages(float pages) {
    if (!content || !viewport) return;
    const Vector2 view = GetViewRect().GetRect().Size();
    // The content moves left to show what lies to the right, and up to show what lies below. With
    // a view 300 high and an overhang of 700, the next page from y 600 asks for 900, and
    // `ScrollValid` cuts that to 700.
    const Vector2 page(-view.x, view.y);
    ScrollToPosition(content->GetAnchoredPosition() + page * pages, kPageSmoothTime);
}

void XScrollRect::ScrollToTop(float smoothTime) {
    if (smoothTime == 0) return SetVerticalNormalizedPosition(1);
    ScrollToPosition({}, smoothTime);
}

void XScrollRect::ScrollToBottom(float smoothTime) {
    if (smoothTime == 0) return SetVerticalNormalizedPosition(0);
    const Vector2 overhang = GetOverhang();
    ScrollToPosition({-overhang.x, overhang.y}, smoothTime);
}

Vector2 XScrollRect::GetOverhang() const {
    return content ? content->GetSizeDelta() - GetViewRect().GetRect().Size() : Vector2();
}

Vector2 XScrollRect::ScrollValid(Vector2 target) const {
    if (!checkScrollValid) return target;
    const Vector2 range = GetOverhang();
    // An axis without overhang rests at 0. The test also keeps `std::clamp` from a lower bound
    // above its upper one, which is undefined.
    return {range.x > 0 ? std::clamp(target.x, -range.x, 0.f) : 0,
            range.y > 0 ? std::clamp(target.y, 0.f, range.y) : 0};
}

void XScrollRect::OnBeginDrag(engine::PointerEvent& event) {
    // Cleared before anything else, or `OnFrame` would go on pulling the content away from the
    // pointer.
    m_ScrollToing = false;
    ScrollRect::OnBeginDrag(event);
    onBeginDrag();
}

void XScrollRect::OnEndDrag(engine::PointerEvent& event) {
    ScrollRect::OnEndDrag(event);
    onEndDrag();
}

void XScrollRect::SetContentAnchoredPosition(Vector2 position) {
    ScrollRect::SetContentAnchoredPosition(position);
    positionOffset = Vector2::Distance(position, std::exchange(m_OldTimePostion, position));
}

void XScrollRect::OnStart() {
    ScrollRect::OnStart();
    onValueChanged.Add(this, [this](Vector2) { ShowPosition(); });
    if (m_VerticalSlider) m_VerticalSlider->onValueChanged.Add(this, &XScrollRect::FollowSlider);
    ShowPosition();
}

void XScrollRect::OnFrame() {
    if (!content || !m_ScrollToing) return;
    const Vector2 position =
        Vector2::SmoothDamp(content->GetAnchoredPosition(), m_ScrollTo, m_CVelocity, m_SmoothTime,
                            std::numeric_limits<float>::infinity(), engine::Time::UnscaledDelta());
    // Set on the content directly, not through `SetContentAnchoredPosition`, so a glide leaves
    // `positionOffset` alone.
    content->SetAnchoredPosition(position);
    // Smoothing slows down as it nears the target, so being within `kArrivalDistance` counts as
    // arrival.
    m_ScrollToing = Vector2::Distance(position, m_ScrollTo) >= kArrivalDistance;
}

void XScrollRect::OnDestroy() {
    ScrollRect::OnDestroy();
    onValueChanged.Clear();
}

void XScrollRect::ShowPosition() {
    VisibleArrow();
    if (m_VerticalSlider) m_VerticalSlider->SetValue(GetVerticalNormalizedPosition());
}

void XScrollRect::FollowSlider(float value) {
    // Following the echo of its own position would stop the content's inertia.
    if (value != GetVerticalNormalizedPosition()) SetVerticalNormalizedPosition(value);
}

void XScrollRect::VisibleArrow() {
    const auto show = [](const engine::Ref<engine::SceneNode>& arrow, bool isShown) {
        if (arrow) arrow->SetActive(isShown);
    };
    const Vector2 hidden =
        content ? content->GetRect().Size() - GetTransform().GetRect().Size() : Vector2();
    // Normalised positions run from 0 at the bottom and left to 1 at the top and right. With 700
    // units hidden and an `upLimit` of 0.98, the up arrow hides within 14 units of the top.
    const Vector2 position = GetNormalizedPosition();
    show(m_DownArrow, hidden.y > 0 && position.y > downLimit);
    show(m_UpArrow, hidden.y > 0 && position.y < upLimit);
    show(m_RightArrow, hidden.x > 0 && position.x < upLimit);
    show(m_LeftArrow, hidden.x > 0 && position.x > downLimit);
}

}  // namespace xgame::XGUI
