/*
 * Moves the content by changing its anchored position, from drags, the wheel, scripts and the
 * coasting done late in each frame. Drags, the wheel and coasting share one path: GetCorrection
 * says how far a position lies beyond the edges, Constrain holds the axes that do not scroll, and
 * SetContentAnchoredPosition applies the result. OnLateFrame lays out once after enabling, then
 * updates the velocity and ends in Report, whose snapshot also serves as the previous position
 * when the next frame measures a drag's speed.
 */
#include "engine/canvas/controls/ScrollRect.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

/// Distances below this many units are rounding.
constexpr float kTolerance = 0.01f;
// Units a second; anything slower counts as standing still, so that coasting comes to an end.
constexpr float kRestingSpeed = 1;
/// How quickly the velocity takes on the pointer's, per second.
constexpr float kVelocityTracking = 10;

/// How far the content follows a pull beyond its edge: ever less, and never a whole view.
float Stretch(float pull, float viewSize) {
    // With a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35.5, and a pull of 1000
    // about 84.6.
    constexpr float kGive = 0.55f;
    if (!(viewSize > 0)) return 0;
    return (1 - 1 / (std::abs(pull) * kGive / viewSize + 1)) * viewSize * Sign(pull);
}

}  // namespace

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
    type.StoredField<&ScrollRect::content>("content")
        .StoredField<&ScrollRect::viewport>("viewport")
        .StoredField<&ScrollRect::horizontal>("horizontal")
        .StoredField<&ScrollRect::vertical>("vertical")
        .StoredField<&ScrollRect::movementType>("movementType")
        .StoredField<&ScrollRect::elasticity>("elasticity")
        .StoredField<&ScrollRect::inertia>("inertia")
        .StoredField<&ScrollRect::decelerationRate>("decelerationRate")
        .StoredField<&ScrollRect::scrollSensitivity>("scrollSensitivity")
        .Field<&ScrollRect::velocity>("velocity")
        .Field<&ScrollRect::onValueChanged>("onValueChanged")
        .Property<&ScrollRect::GetViewRect>("viewRect")
        .Property<&ScrollRect::IsDragging>("isDragging")
        .Property<&ScrollRect::GetNormalizedPosition, &ScrollRect::SetNormalizedPosition>(
            "normalizedPosition")
        .Property<&ScrollRect::GetHorizontalNormalizedPosition,
                  &ScrollRect::SetHorizontalNormalizedPosition>("horizontalNormalizedPosition")
        .Property<&ScrollRect::GetVerticalNormalizedPosition,
                  &ScrollRect::SetVerticalNormalizedPosition>("verticalNormalizedPosition")
        .Method<&ScrollRect::StopMovement>("StopMovement")
        .Method<&ScrollRect::OnPrepareDrag>("OnPrepareDrag(event)")
        .Method<&ScrollRect::OnBeginDrag>("OnBeginDrag(event)")
        .Method<&ScrollRect::OnDrag>("OnDrag(event)")
        .Method<&ScrollRect::OnEndDrag>("OnEndDrag(event)")
        .Method<&ScrollRect::OnScroll>("OnScroll(event)");
}

Transform& ScrollRect::GetViewRect() const {
    return viewport ? *viewport : GetTransform();
}

Vector2 ScrollRect::GetNormalizedPosition() const {
    if (!content) return {};
    const Rect view = GetViewRect().GetRect();
    const Rect bounds = GetContentBounds();
    Vector2 position;
    for (const int axis : {0, 1}) {
        const float hidden = (bounds.Size() - view.Size())[axis];
        const float passed = (view.Min() - bounds.Min())[axis];
        // With content 300 wide, a view of 100 and 50 units passed, this is 50 / 200 = 0.25. When
        // nothing is hidden the comparison yields 0 or 1, which avoids dividing by zero.
        position[axis] = hidden > kTolerance ? passed / hidden : passed > kTolerance;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    for (const int axis : {0, 1}) ScrollTo(axis, position[axis]);
}

// Moves one axis even if dragging may not scroll it, since Constrain is not applied. Values
// outside 0 to 1 are not clamped here.
void ScrollRect::ScrollTo(int axis, float normalized) {
    EnsureLaidOut();
    if (!content || !std::isfinite(normalized)) return;
    const Rect view = GetViewRect().GetRect();
    const Rect bounds = GetContentBounds();
    const float hidden = (bounds.Size() - view.Size())[axis];
    // The distance passed now, less the distance wanted. With 50 of 200 hidden units passed and
    // 0.75 asked for, the shift is 50 - 150 = -100.
    const float shift = (view.Min() - bounds.Min())[axis] - normalized * hidden;
    if (!(std::abs(shift) > kTolerance)) return;
    Vector2 position = content->GetAnchoredPosition();
    position[axis] += shift;
    velocity[axis] = 0;
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnPrepareDrag(PointerEvent& event) {
    if (event.IsLeft()) StopMovement();
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!event.IsLeft() || !IsActiveAndEnabled() || !content) return;
    if (const auto point = event.GetLocalPoint(GetViewRect())) {
        // A second pointer that begins a drag takes over, and further events from the first no
        // longer match the id.
        m_Drag = {event.pointerId, *point, content->GetAnchoredPosition()};
    }
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!m_Drag || m_Drag->pointerId != event.pointerId || !content) return;
    const auto point = event.GetLocalPoint(GetViewRect());
    if (!point) return;
    // Worked out from where the drag began rather than from the last event, so that neither
    // rounding nor the edge's resistance adds up.
    Vector2 position = m_Drag->contentStart + *point - m_Drag->pointerStart;
    const Vector2 correction = GetCorrection(position);
    position += correction;
    if (movementType == Movement::Elastic) {
        const Vector2 size = GetViewRect().GetRect().Size();
        // The position is at the edge by now, and the correction points back inside, so
        // subtracting its stretch lets the content out again by the softened amount.
        position -= {Stretch(correction.x, size.x), Stretch(correction.y, size.y)};
    }
    SetContentAnchoredPosition(Constrain(position));
}

void ScrollRect::OnEndDrag(PointerEvent& event) {
    if (m_Drag && m_Drag->pointerId == event.pointerId) m_Drag.reset();
}

void ScrollRect::OnScroll(PointerEvent& event) {
    if (!IsActiveAndEnabled() || !content) return;
    Vector2 notches = event.scrollDelta;
    // Where only the horizontal axis can scroll, an ordinary wheel drives it: one notch up counts
    // as one to the left.
    if (!vertical && notches.x == 0) notches.x = -notches.y;
    const Vector2 position = content->GetAnchoredPosition() - notches * scrollSensitivity;
    StopMovement();
    // The correction is applied in full even for elastic movement, so the wheel stops at the edge
    // and does not stretch beyond it.
    SetContentAnchoredPosition(Constrain(position + GetCorrection(position)));
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    if (content && position.IsFinite()) content->SetAnchoredPosition(position);
}

void ScrollRect::OnDisable() {
    m_Drag.reset();
    m_IsLaidOut = false;
    StopMovement();
}

void ScrollRect::OnLateFrame() {
    EnsureLaidOut();
    if (!content) return;
    const float seconds = Time::UnscaledDelta();
    // The velocity is a public field, and one infinite or NaN component would spoil every later
    // position.
    if (!velocity.IsFinite()) StopMovement();
    if (seconds > 0 && !m_Drag) Coast(seconds);
    if (seconds > 0 && m_Drag && inertia && m_Reported) {
        const Vector2 moved = content->GetAnchoredPosition() - m_Reported->position;
        // Blends towards the measured speed to even out jerky input. A move of 4 units in 0.02
        // seconds is 200 a second, and a fifth of that is taken on, so a velocity of 0 becomes 40.
        velocity = Vector2::Lerp(velocity, moved / seconds, seconds * kVelocityTracking);
    }
    Report();
}

Rect ScrollRect::GetContentBounds() const {
    const Matrix4 toView = GetViewRect().GetWorldToLocal();
    const auto corners = content->GetWorldCorners();
    const auto inView = [&](Vector3 corner) {
        return Rect(toView.TransformPoint(corner).XY(), {});
    };
    // Starts from a real corner, because a default rectangle would draw the origin into the union.
    Rect bounds = inView(corners.front());
    for (const Vector3& corner : corners) bounds = bounds.Union(inView(corner));
    const Vector2 spare = Vector2::Max(GetViewRect().GetRect().Size() - bounds.Size(), {});
    // Content 60 wide in a view of 100 with its pivot at 0.5 has 40 to spare, so its bounds begin
    // 20 earlier and are 100 wide. Small content thus has a single resting place, set by its
    // pivot.
    return {bounds.Min() - Vector2::Scale(spare, content->GetPivot()), bounds.Size() + spare};
}

Vector2 ScrollRect::GetCorrection(Vector2 position) const {
    Vector2 correction;
    if (movementType == Movement::Unrestricted) return correction;
    const Rect view = GetViewRect().GetRect();
    const Rect bounds = GetContentBounds();
    const Vector2 shift = position - content->GetAnchoredPosition();
    for (const int axis : {0, 1}) {
        // A positive gap means the view shows empty space on that side. The bounds are at least as
        // large as the view, so both gaps cannot be positive at once. Bounds that start 30 inside
        // the view give -30.
        const float lowGap = (bounds.Min() + shift - view.Min())[axis];
        const float highGap = (view.Max() - bounds.Max() - shift)[axis];
        if (Scrolls(axis) && lowGap > kTolerance) correction[axis] = -lowGap;
        if (Scrolls(axis) && highGap > kTolerance) correction[axis] = highGap;
    }
    return correction;
}

Vector2 ScrollRect::Constrain(Vector2 position) const {
    const Vector2 current = content->GetAnchoredPosition();
    return {horizontal ? position.x : current.x, vertical ? position.y : current.y};
}

void ScrollRect::EnsureLaidOut() {
    // The flag is set before the update runs, so a call back into here during the layout does not
    // start another. While inactive it stays unset, and OnDisable clears it for the next enabling.
    if (IsActiveAndEnabled() && !std::exchange(m_IsLaidOut, true)) Canvas::ForceUpdate();
}

void ScrollRect::Coast(float seconds) {
    Vector2 position = content->GetAnchoredPosition();
    const Vector2 correction = GetCorrection(position);
    // At rest within the edges nothing is written, so a position set by others stays untouched.
    if (correction == Vector2() && velocity == Vector2()) return;
    for (const int axis : {0, 1}) {
        float& speed = velocity[axis];
        if (movementType == Movement::Elastic && correction[axis] != 0) {
            const float edge = position[axis] + correction[axis];
            // The speed is passed by reference and carries on between frames, so content flung
            // past the edge slows down before it returns.
            position[axis] =
                SmoothDamp(position[axis], edge, speed, elasticity, kInfinity, seconds);
            // The spring only nears the edge, so within a unit of it and almost still, the content
            // is placed there exactly.
            const bool isHome =
                std::abs(speed) < kRestingSpeed && std::abs(edge - position[axis]) < 1;
            if (!isHome) continue;
            position[axis] = edge;
            speed = 0;
        } else {
            // The power makes the decay independent of the frame rate: at a rate of 0.135, a speed
            // of 1000 falls to about 367 after half a second, in however many steps.
            speed *= inertia ? std::pow(Clamp01(decelerationRate), seconds) : 0;
            if (std::abs(speed) < kRestingSpeed) speed = 0;
            position[axis] += speed * seconds;
        }
    }
    if (movementType == Movement::Clamped) {
        // Checked after the move, so that a fast step cannot end beyond the edge. Only the axis
        // that hit it loses its speed.
        const Vector2 stop = GetCorrection(position);
        position += stop;
        velocity = {stop.x == 0 ? velocity.x : 0, stop.y == 0 ? velocity.y : 0};
    }
    SetContentAnchoredPosition(Constrain(position));
}

void ScrollRect::Report() {
    if (!content) return;
    const Reported now = {content->GetAnchoredPosition(), content->GetRect().Size(),
                          GetViewRect().GetRect().Size()};
    // The snapshot is stored before the callback runs, so content moved by a listener is reported
    // in the next frame and not recursively. The first snapshot differs from the empty one, and so
    // is reported too.
    if (std::exchange(m_Reported, now) != now) onValueChanged(GetNormalizedPosition());
}

}  // namespace engine
