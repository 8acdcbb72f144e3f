/*
 * Holds a node's local placement and derives its world placement through the chain of parents.
 * Setters store local values and mark the matrices of the subtree stale; a matrix is rebuilt when
 * it is next read, ancestors first. Components that take move notices are told at once, and counts
 * kept along the hierarchy let a move skip subtrees without any. A rectangle's placement and the
 * local position describe the same spot, so a change to one has to update the other.
 */
#include "engine/world/Transform.h"

#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"

namespace engine {

void Transform::Describe(TypeBuilder<Transform>& type) {
    using T = Transform;
    // These are bound to the fields rather than to setters, so the hook after reading does what
    // the setters would have done.
    type.Stored<&T::m_LocalPosition>("localPosition")
        .Stored<&T::m_LocalRotation>("localRotation")
        .Stored<&T::m_LocalScale>("localScale")
        .Stored<&T::m_Placement>("rect")
        .AfterRead<&T::OnStoredFieldsRead>();
    // The property has no room for the second argument, so assigning a parent keeps the world
    // placement.
    type.Property<&T::GetParent, [](T& self, T* parent) { self.SetParent(parent); }>("parent")
        .Method<&T::SetParent>("SetParent(parent, keepWorldPlacement)", true)
        .Property<&T::GetRoot>("root")
        .Method<&T::IsChildOf>("IsChildOf(ancestor)")
        .Property<&T::GetChildCount>("childCount")
        .Method<&T::GetChild>("GetChild(index)")
        .Method<&T::GetChildren>("GetChildren")
        .Method<&T::Find>("Find(path)")
        .Method<&T::GetSiblingIndex>("GetSiblingIndex")
        .Method<&T::SetSiblingIndex>("SetSiblingIndex(index)")
        .Method<&T::SetAsFirstSibling>("SetAsFirstSibling")
        .Method<&T::SetAsLastSibling>("SetAsLastSibling");
    type.Property<&T::GetLocalPosition, &T::SetLocalPosition>("localPosition")
        .Property<&T::GetLocalRotation, &T::SetLocalRotation>("localRotation")
        .Property<&T::GetLocalEulerAngles, &T::SetLocalEulerAngles>("localEulerAngles")
        .Property<&T::GetLocalScale, &T::SetLocalScale>("localScale")
        .Property<&T::GetPosition, &T::SetPosition>("position")
        .Property<&T::GetRotation, &T::SetRotation>("rotation")
        .Property<&T::GetEulerAngles, &T::SetEulerAngles>("eulerAngles")
        .Property<&T::GetWorldScale>("worldScale")
        .Property<&T::GetRight>("right")
        .Property<&T::GetUp>("up")
        .Property<&T::GetForward>("forward")
        .Method<&T::Rotate>("Rotate(angles)")
        .Method<&T::LookAt>("LookAt(point, up)", Vector3::Up())
        .Method<&T::TransformPoint>("TransformPoint(point)")
        .Method<&T::InverseTransformPoint>("InverseTransformPoint(point)");
    type.Property<&T::HasRect>("hasRect")
        .Method<&T::EnsureRect>("EnsureRect")
        .Property<&T::GetRect>("rect")
        .Method<&T::GetWorldCorners>("GetWorldCorners")
        .Property<&T::GetAnchorMin, &T::SetAnchorMin>("anchorMin")
        .Property<&T::GetAnchorMax, &T::SetAnchorMax>("anchorMax")
        .Property<&T::GetPivot, &T::SetPivot>("pivot")
        .Property<&T::GetSizeDelta, &T::SetSizeDelta>("sizeDelta")
        .Property<&T::GetAnchoredPosition, &T::SetAnchoredPosition>("anchoredPosition")
        .Property<&T::GetOffsetMin, &T::SetOffsetMin>("offsetMin")
        .Property<&T::GetOffsetMax, &T::SetOffsetMax>("offsetMax")
        .Method<&T::SetOffsets>("SetOffsets(min, max)")
        .Method<&T::SetSize>("SetSize(axis, size)");
}

void Transform::SetLocalPosition(Vector3 position) {
    if (Same(m_LocalPosition, position)) return;
    m_LocalPosition = position;
    // Keeps the rectangle in step with the position: with the anchor point at (50, 20), moving to
    // (80, 20) gives an anchored position of (30, 0). Otherwise the next layout would work from
    // the old one.
    if (m_Placement) m_Placement->anchoredPosition = position.XY() - AnchorPoint(*m_Placement);
    Moved();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalized before the comparison, so that a scaled form of the current rotation does not
    // count as a move.
    rotation = rotation.Normalized();
    if (!Same(std::exchange(m_LocalRotation, rotation), rotation)) Moved();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (!Same(std::exchange(m_LocalScale, scale), scale)) Moved();
}

void Transform::SetPosition(Vector3 position) {
    // Local values are relative to the parent, so the world point goes through the inverse of the
    // parent's matrix. At the top of the hierarchy both are the same.
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::GetRotation() const {
    return m_Parent ? m_Parent->GetRotation() * m_LocalRotation : m_LocalRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse has to be on the
    // left.
    SetLocalRotation(m_Parent ? m_Parent->GetRotation().Inverse() * rotation : rotation);
}

Vector3 Transform::GetWorldScale() const {
    // Multiplied axis by axis: a scale of (2, 1, 1) under a parent of (3, 1, 1) gives (6, 1, 1).
    return m_Parent ? Vector3::Scale(m_Parent->GetWorldScale(), m_LocalScale) : m_LocalScale;
}

void Transform::LookAt(Vector3 point, Vector3 up) {
    // Looking at its own position gives no direction, so the rotation stays as it is.
    if (point != GetPosition()) SetRotation(Quaternion::LookRotation(point - GetPosition(), up));
}

const Matrix4& Transform::GetLocalToWorld() const {
    // Tested before it is cleared, so that reading an up-to-date matrix writes no memory.
    if (m_IsMatrixStale) {
        m_IsMatrixStale = false;
        const Matrix4 local = Matrix4::Trs(m_LocalPosition, m_LocalRotation, m_LocalScale);
        // The recursion refreshes stale ancestors before this matrix is built, which keeps the
        // rule that no up-to-date matrix lies below a stale one.
        m_LocalToWorld = m_Parent ? m_Parent->GetLocalToWorld() * local : local;
    }
    return m_LocalToWorld;
}

void Transform::TearDown() {
    DestroyNow(GetNode());
}

void Transform::OnStoredFieldsRead() {
    // Stored data may hold a rotation that is not of unit length, which the setter would have
    // normalized.
    m_LocalRotation = m_LocalRotation.Normalized();
    // Comes before the move notice, so that components see the position worked out from the
    // rectangle.
    LayOut();
    Moved();
}

void Transform::Moved() {
    // Below a stale transform all are stale, so with no notice to send there is nothing to do:
    // a pose that turns a chain of bones, parent first, walks the chain once rather than once a
    // bone, and leaves the children's memory alone.
    if (std::exchange(m_IsMatrixStale, true) && m_TreeMoveTakers == 0) return;
    // The matrix is already marked stale here, so a component that reads it in `OnMoved` gets the
    // new placement. The count spares nodes without takers the loop over their components.
    if (m_MoveTakers > 0) {
        for (Component* component : GetNode().Components()) {
            if (component->m_IsRunning && component->m_TakesMoves)
                Guarded([&] { component->OnMoved(); });
        }
    }
    // Every child's flags are asked for before the first is read, so that they arrive together.
    for (Transform* child : m_Children) __builtin_prefetch(&child->m_IsMatrixStale);
    // A stale child has nothing to mark below it; only a notice may still have to reach there.
    for (Transform* child : m_Children) {
        if (!child->m_IsMatrixStale || child->m_TreeMoveTakers > 0) child->Moved();
    }
}

void Transform::CountMoveTakers(int change) {
    m_MoveTakers += change;
    CountTreeMoveTakers(change);
}

void Transform::CountTreeMoveTakers(int change) {
    // Starts at the node itself, so a taker added two levels below the root raises three counts.
    // `Moved` stops early on a count of zero, so a missed update would lose notices.
    for (Transform* node = this; node; node = node->m_Parent) node->m_TreeMoveTakers += change;
}

void Transform::Notify(Notice notice) {
    for (Component* component : GetNode().Components()) {
        // One component's notice is guarded apart from the next one's.
        if (component->m_IsRunning) Guarded([&] { (component->*notice)(); });
    }
}

void Transform::NotifyTree(Notice notice) {
    // Raised before the notice goes out, so a component that compares versions in its handler sees
    // the new one. Parents are notified before their children.
    ++m_HierarchyVersion;
    Notify(notice);
    for (Transform* child : m_Children) child->NotifyTree(notice);
}

}  // namespace engine
