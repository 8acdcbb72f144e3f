#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// What a controller's last move touched.
enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

/// An upright capsule that a script moves. It slides along what it meets, climbs slopes up to
/// `slopeLimit` and steps up to `stepOffset`, keeping `skinWidth` away from surfaces. There is no
/// gravity: it falls only as far as it is told. It meets triggers, also after its node is placed
/// directly, and is never one itself.
class CharacterController final : public Collider {
public:
    static constexpr int kMaxSlides = 4;

    static void Describe(TypeBuilder<CharacterController>& type);

    /// Does nothing while disabled or for a motion shorter than `minMoveDistance`.
    CollisionFlags Move(Vector3 motion);

    CollisionFlags GetCollisionFlags() const { return m_Flags; }
    bool IsGrounded() const;
    /// The last move's, over the frame time.
    Vector3 GetVelocity() const { return m_Velocity; }

    Vector3 GetCenter() const { return m_Center; }
    void SetCenter(Vector3 center);
    float GetRadius() const { return m_Radius; }
    void SetRadius(float radius);
    float GetHeight() const { return m_Height; }
    void SetHeight(float height);
    /// In degrees, from 0 to 180.
    float GetSlopeLimit() const { return m_SlopeLimit; }
    void SetSlopeLimit(float degrees);
    float GetStepOffset() const { return m_StepOffset; }
    void SetStepOffset(float offset);
    float GetSkinWidth() const { return m_SkinWidth; }
    void SetSkinWidth(float width);
    float GetMinMoveDistance() const { return m_MinMoveDistance; }
    void SetMinMoveDistance(float distance);

    void SetTrigger(bool isTrigger) override;
    ColliderShape GetShape() const override;

private:
    struct Sweep;

    Vector3 Slide(Vector3 from, Vector3 motion);
    Vector3 MoveVertically(Vector3 from, float up, float down);
    /// How far it gets along `motion`, and what stopped it.
    Sweep Cast(Vector3 from, Vector3 motion) const;
    bool IsWalkable(Vector3 normal) const;
    void Classify(Vector3 normal);

    Vector3 m_Center;
    float m_Radius = 0.5f;
    float m_Height = 2;
    float m_SlopeLimit = 45;
    float m_StepOffset = 0.3f;
    float m_SkinWidth = 0.08f;
    float m_MinMoveDistance = 0.001f;
    CollisionFlags m_Flags = CollisionFlags::None;
    Vector3 m_Velocity;
};

}  // namespace engine
