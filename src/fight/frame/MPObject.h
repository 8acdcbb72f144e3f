#pragma once

#include "engine/base/Ref.h"
#include "engine/base/SharedObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/script/Describable.h"

namespace engine {
class SceneNode;
class Transform;
}  // namespace engine

namespace xgame::fight {

/// The base of what the fight steps every frame: entities and effect loaders.
///
/// `Live(true)` puts `Update` in the fight's frame list, which then holds the object, so that one
/// made by a script lives on without the script keeping it; `Dead` and `Dispose` take it out. The
/// transform helpers pass vectors as separate numbers, and raise an error once the object's
/// transform has been cleared or destroyed.
class MPObject : public engine::SharedObject {
public:
    static void Describe(engine::TypeBuilder<MPObject>& type);

    ~MPObject() override = default;

    virtual void SetScale(float x, float y, float z);
    /// The per-frame work, with the fight clock's frame time and time.
    virtual void Update(float deltaTime, float time) = 0;
    /// Leaves the frame list.
    virtual void Dead();
    /// Joins the frame list when `lanuchUpdate` is true and it is not there yet.
    virtual void Live(bool lanuchUpdate);
    /// Leaves the frame list.
    virtual void Dispose();

    /// The world position's x; y and z follow.
    float GetPosition(float& y, float& z) const;
    void SetPosition(float x, float y, float z, bool isLocal);
    /// The world rotation's x; y, z and w follow.
    float GetRotation(float& y, float& z, float& w) const;
    /// The world rotation's turn about the vertical, in degrees.
    float EulerAnglesY() const;
    /// The world forward vector's x; y and z follow.
    float GetForward(float& y, float& z) const;
    /// From Euler angles in degrees.
    void SetRotationV(float x, float y, float z, bool isLocal);
    void SetRotation(float x, float y, float z, float w, bool isLocal);
    /// Turns towards the rotation by the fight's frame time × `speed`.
    void SlerpRotation(float x, float y, float z, float w, float speed);
    /// Faces the point; with `isLocal` only about the vertical, at the object's own height.
    void LookAt(float x, float y, float z, bool isLocal);
    /// Faces along the direction.
    void LookAtDir(float x, float y, float z);
    /// The world point's x; y and z follow.
    float TransformPoint(float x, float y, float z, float& wy, float& wz) const;
    /// Faces the world point whose coordinates are those of its own forward vector.
    void LookAtForward();
    /// Moves the world position by the offset.
    void OffsetPosition(float x, float y, float z);
    /// Leaves the frame list, if it is there.
    void RemoveFrame();

    /// The moved object's transform.
    engine::Ref<engine::Transform> transform;
    engine::Ref<engine::SceneNode> sceneNode;
    /// The last position or look target given.
    engine::Vector3 point1;
    /// The last rotation given.
    engine::Quaternion quaA;
    /// The id of its frame call, 0 when it has none.
    int updateNum = 0;

protected:
    MPObject() = default;

    /// Throws when the transform is gone.
    engine::Transform& Moved() const;
};

}  // namespace xgame::fight
