#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/world/Component.h"
#include "engine/world/TransformList.h"

namespace engine {

class Scene;

/// How a rectangle hangs in its parent's. Anchors and pivot are fractions, from the lower left.
struct RectPlacement {
    static void Describe(TypeBuilder<RectPlacement>& type);

    Vector2 anchorMin = {0.5f, 0.5f};
    Vector2 anchorMax = {0.5f, 0.5f};
    Vector2 pivot = {0.5f, 0.5f};
    /// The size beyond the space between the anchors.
    Vector2 sizeDelta = {100, 100};
    /// From the anchors to the pivot.
    Vector2 anchoredPosition;
};

/// A node's place in the hierarchy and in space. On a canvas it also carries a rectangle, which
/// any of the rectangle's setters gives it. Setting an unchanged value does nothing.
class Transform final : public Component {
public:
    /// Keeps every recursion over the hierarchy within the stack.
    static constexpr int kMaxDepth = 256;

    static void Describe(TypeBuilder<Transform>& type);

    Transform* GetParent() const { return m_Parent; }
    /// Keeps the world placement or else the local values. Throws for a cycle.
    void SetParent(Transform* parent, bool keepWorldPlacement = true);
    Transform& GetRoot();
    /// True for `ancestor` itself too.
    bool IsChildOf(const Transform& ancestor) const;

    int GetChildCount() const { return static_cast<int>(m_Children.size()); }
    /// Throws when there is no such child.
    Transform& GetChild(int index) const;
    /// A copy, for loops that call scripts or change the hierarchy.
    std::vector<Ref<Transform>> GetChildren() const;
    /// The descendant at a path such as "Canvas/Title", active or not; this one for "".
    Transform* Find(std::string_view path);

    /// Grows whenever the node or an ancestor gets a new parent or a new place among its siblings,
    /// also while inactive, when no notice is sent.
    unsigned GetHierarchyVersion() const { return m_HierarchyVersion; }

    int GetSiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

    Vector3 GetLocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion GetLocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 GetLocalEulerAngles() const { return m_LocalRotation.ToEuler(); }
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    Vector3 GetLocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vector3 scale);

    Vector3 GetPosition() const { return GetLocalToWorld().GetPosition(); }
    void SetPosition(Vector3 position);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 GetEulerAngles() const { return GetRotation().ToEuler(); }
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }
    /// Exact unless an unevenly scaled ancestor has a turned child.
    Vector3 GetWorldScale() const;
    Vector3 GetRight() const { return GetRotation() * Vector3::Right(); }
    Vector3 GetUp() const { return GetRotation() * Vector3::Up(); }
    Vector3 GetForward() const { return GetRotation() * Vector3::Forward(); }
    /// About its own axes.
    void Rotate(Vector3 angles) { SetLocalRotation(m_LocalRotation * Quaternion::Euler(angles)); }
    void LookAt(Vector3 point, Vector3 up = Vector3::Up());

    const Matrix4& GetLocalToWorld() const;
    Matrix4 GetWorldToLocal() const { return GetLocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return GetLocalToWorld().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const {
        return GetWorldToLocal().TransformPoint(world);
    }

    bool HasRect() const { return m_Placement.has_value(); }
    /// Gives a plain transform a rectangle of 100 by 100 where it stands.
    Transform& EnsureRect();
    /// In local space, where the pivot is the origin. Empty without a rectangle.
    const Rect& GetRect() const { return m_Rect; }
    /// Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;

    RectPlacement GetPlacement() const;
    void SetPlacement(const RectPlacement& placement);
    Vector2 GetAnchorMin() const { return GetPlacement().anchorMin; }
    void SetAnchorMin(Vector2 value) { Change(&RectPlacement::anchorMin, value); }
    Vector2 GetAnchorMax() const { return GetPlacement().anchorMax; }
    void SetAnchorMax(Vector2 value) { Change(&RectPlacement::anchorMax, value); }
    Vector2 GetPivot() const { return GetPlacement().pivot; }
    void SetPivot(Vector2 value) { Change(&RectPlacement::pivot, value); }
    Vector2 GetSizeDelta() const { return GetPlacement().sizeDelta; }
    void SetSizeDelta(Vector2 value) { Change(&RectPlacement::sizeDelta, value); }
    Vector2 GetAnchoredPosition() const { return GetPlacement().anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { Change(&RectPlacement::anchoredPosition, value); }
    /// From the lower anchor to the lower left corner; setting it leaves the other corner alone.
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, GetOffsetMax()); }
    Vector2 GetOffsetMax() const { return GetOffsetMin() + GetSizeDelta(); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(GetOffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);
    /// Sets the width (axis 0) or the height (axis 1), whatever the anchors.
    void SetSize(int axis, float size);

private:
    friend class Component;
    friend class Scene;
    friend class SceneNode;

    using Notice = void (Component::*)();

    Transform() = default;

    /// Destroying a transform destroys its node.
    void TearDown() override;

    TransformList& Siblings() const;
    Scene& GetScene() const;
    void CheckParent(const Transform& parent) const;
    int Height() const;
    /// Moves it under `parent`, or else to the top of `scene`, keeping its local values.
    void Link(Transform* parent, Scene* scene);
    void Unlink();

    void Change(Vector2 RectPlacement::* field, Vector2 value);
    Vector2 AnchorPoint(const RectPlacement& placement) const;
    /// Works the rectangle and the local position out from the placement, down the hierarchy.
    void LayOut();
    void OnStoredFieldsRead();

    void Moved();
    /// Adds `change` to the components of the node that take move notices, and so to the
    /// subtree counts of the node and its ancestors.
    void CountMoveTakers(int change);
    void CountTreeMoveTakers(int change);
    void Notify(Notice notice);
    void NotifyTree(Notice notice);

    // What every move and every matrix look-up reads comes first, together, so that a walk over
    // a large hierarchy touches as few cache lines of each transform as it can.
    Transform* m_Parent = nullptr;
    TransformList m_Children;
    /// Components that take move notices, on the node and in its whole subtree.
    int m_MoveTakers = 0;
    int m_TreeMoveTakers = 0;
    /// Matrices are brought up to date from the top, so below a stale one all are stale.
    mutable bool m_IsMatrixStale = true;
    Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::One();
    mutable Matrix4 m_LocalToWorld;

    /// Set only at the top of the hierarchy.
    std::shared_ptr<Scene> m_Scene;
    unsigned m_HierarchyVersion = 0;
    std::optional<RectPlacement> m_Placement;
    Rect m_Rect;
};

}  // namespace engine
