/*
 * Places transforms by anchors, pivot, size and offset within the parent's rectangle. m_Placement
 * holds the settings, and LayOut derives m_Rect and the x and y of m_LocalPosition from them, then
 * lays out the children if the rectangle changed. The setters edit a copy from GetPlacement and
 * store it through SetPlacement, which lays out at once.
 */
#include "engine/script/TypeBuilder.h"
#include "engine/world/Transform.h"

namespace engine {

void RectPlacement::Describe(TypeBuilder<RectPlacement>& type) {
    type.Stored<&RectPlacement::anchorMin>("anchorMin")
        .Stored<&RectPlacement::anchorMax>("anchorMax")
        .Stored<&RectPlacement::pivot>("pivot")
        .Stored<&RectPlacement::sizeDelta>("sizeDelta")
        .Stored<&RectPlacement::anchoredPosition>("anchoredPosition");
}

Transform& Transform::EnsureRect() {
    if (!m_Placement) SetPlacement(GetPlacement());
    return *this;
}

std::array<Vector3, 4> Transform::GetWorldCorners() const {
    const auto corner = [this](float x, float y) {
        return TransformPoint(Vector3(m_Rect.PointAt({x, y})));
    };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

RectPlacement Transform::GetPlacement() const {
    if (m_Placement) return *m_Placement;
    // The offset is worked back from the current position, so that EnsureRect can store this
    // default without moving the transform.
    return {.anchoredPosition = m_LocalPosition.XY() - AnchorPoint({})};
}

void Transform::SetPlacement(const RectPlacement& placement) {
    m_Placement = placement;
    LayOut();
}

Vector2 Transform::GetOffsetMin() const {
    return GetAnchoredPosition() - Vector2::Scale(GetSizeDelta(), GetPivot());
}

void Transform::SetOffsets(Vector2 min, Vector2 max) {
    RectPlacement placement = GetPlacement();
    placement.sizeDelta = max - min;
    // With min (10, 0), max (110, 50) and a pivot of one half, the size is (100, 50) and the
    // position (60, 25). GetOffsetMin turns that back into (10, 0).
    placement.anchoredPosition = min + Vector2::Scale(placement.sizeDelta, placement.pivot);
    SetPlacement(placement);
}

void Transform::SetSize(int axis, float size) {
    RectPlacement placement = GetPlacement();
    const float outer = m_Parent ? m_Parent->m_Rect.Size()[axis] : 0;
    // Anchors from 0 to 0.5 in a parent 200 wide already give 100, so a size of 150 stores 50.
    placement.sizeDelta[axis] = size - outer * (placement.anchorMax - placement.anchorMin)[axis];
    SetPlacement(placement);
}

void Transform::Change(Vector2 RectPlacement::* field, Vector2 value) {
    // Without a placement even an equal value goes on, so that one gets stored.
    if (m_Placement && Same((*m_Placement).*field, value)) return;
    RectPlacement placement = GetPlacement();
    placement.*field = value;
    SetPlacement(placement);
}

Vector2 Transform::AnchorPoint(const RectPlacement& placement) const {
    if (!m_Parent) return {};
    const Vector2 span = placement.anchorMax - placement.anchorMin;
    return m_Parent->m_Rect.PointAt(placement.anchorMin + Vector2::Scale(span, placement.pivot));
}

void Transform::LayOut() {
    if (!m_Placement) return;
    const RectPlacement& placement = *m_Placement;
    const Vector2 outer = m_Parent ? m_Parent->m_Rect.Size() : Vector2();
    const Vector2 size =
        Vector2::Scale(outer, placement.anchorMax - placement.anchorMin) + placement.sizeDelta;
    // The pivot lies at the local origin: a width of 100 with a pivot of 0.5 starts at -50.
    const Rect rect(-Vector2::Scale(size, placement.pivot), size);
    const Vector3 position(AnchorPoint(placement) + placement.anchoredPosition, m_LocalPosition.z);

    // Stored before the children lay out, since they read this m_Rect. A new pivot alone also
    // counts as a change, as it shifts the rectangle's start.
    const bool isResized = std::exchange(m_Rect, rect) != rect;
    if (!Same(std::exchange(m_LocalPosition, position), position)) Moved();
    if (!isResized) return;
    for (Transform* child : m_Children) child->LayOut();
    Notify(&Component::OnRectChanged);
    if (m_Parent) m_Parent->Notify(&Component::OnChildRectChanged);
}

}  // namespace engine
