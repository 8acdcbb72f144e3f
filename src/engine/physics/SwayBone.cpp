/*
 * Swings a tree of transforms by treating each as a point that keeps its speed and is pulled back
 * towards a rest pose. Enabling flattens the tree into a list with parents before their children,
 * an order that the later passes rely on. Each late frame checks the list, puts the rest rotations
 * back, moves the points and then turns the parents towards them. Only the points carry motion
 * from frame to frame, in world space.
 */
#include "engine/physics/SwayBone.h"

#include "engine/math/Scalar.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"
#include "engine/world/Transform.h"

namespace engine {
namespace {

/// The rates are per frame of a 60-frame second.
constexpr float kRateFrame = 1.0f / 60;
/// A step after a long stall would fling the bones.
constexpr float kMaxFrames = 3;

}  // namespace

void SwayBone::Describe(TypeBuilder<SwayBone>& type) {
    type.StoredField<&SwayBone::m_Damping>("damping")
        .StoredField<&SwayBone::m_Elasticity>("elasticity")
        .StoredField<&SwayBone::m_Stiffness>("stiffness");
}

void SwayBone::OnEnable() {
    m_Bones.clear();
    Collect(GetTransform(), -1);
}

void SwayBone::OnDisable() {
    RestorePose();
    m_Bones.clear();
}

void SwayBone::Collect(Transform& transform, int parent) {
    if (std::ssize(m_Bones) >= kMaxBones) return;
    const Vector3 position = transform.GetPosition();
    const float length = parent < 0 ? 0 : Vector3::Distance(position, m_Bones[parent].position);
    m_Bones.push_back({&transform, parent, transform.GetLocalPosition(),
                       transform.GetLocalRotation(), length, position, position});
    // Children refer to their parent by index, since the recursion may reallocate the list.
    const int index = static_cast<int>(m_Bones.size()) - 1;
    for (int i = 0; i < transform.GetChildCount(); ++i) Collect(transform.GetChild(i), index);
}

void SwayBone::RestorePose() {
    for (Bone& bone : m_Bones) {
        if (bone.parent < 0 || !bone.transform) continue;
        bone.transform->SetLocalRotation(bone.restRotation);
    }
}

void SwayBone::OnLateFrame() {
    // Bones may have been destroyed or moved elsewhere since they were gathered.
    for (const Bone& bone : m_Bones) {
        const bool isInPlace =
            bone.transform && (bone.parent < 0 ||
                               bone.transform->GetParent() == m_Bones[bone.parent].transform.Get());
        // Gathering anew sets every point to its node's current place without speed, and skips the
        // swing for this frame.
        if (!isInPlace) return OnEnable();
    }
    // At 30 frames a second this is 2; a stall of half a second would give 30 and is cut to 3.
    const float frames = Clamp(Time::Delta() / kRateFrame, 0.0f, kMaxFrames);
    // The points are pulled towards the rest pose, so last frame's turns must be gone before it is
    // measured.
    RestorePose();
    // The node's own children hang where it holds them; the bones below them sway.
    for (Bone& bone : m_Bones) {
        if (bone.parent <= 0) {
            bone.position = bone.previous = bone.transform->GetPosition();
        } else {
            Simulate(bone, m_Bones[bone.parent], frames);
        }
    }
    // A pass of its own, because turning a parent earlier would shift the pose its children are
    // still to be measured against.
    for (const Bone& bone : m_Bones) {
        if (bone.parent > 0) Aim(m_Bones[bone.parent], bone);
    }
}

void SwayBone::Simulate(Bone& bone, const Bone& parent, float frames) {
    const Vector3 posed = parent.transform->TransformPoint(bone.restPosition);
    // With a damping of 0.1 and 2 frames, 80% of the last step is kept.
    const Vector3 speed = (bone.position - bone.previous) * (1 - Clamp01(m_Damping * frames));
    bone.previous = bone.position;
    bone.position += speed;
    bone.position += (posed - bone.position) * Clamp01(m_Elasticity * frames);
    // A length of 1 and a stiffness of 0.1 allow 1.8; a stiffness of 1 pins the point to its pose.
    const float stray = bone.length * 2 * (1 - Clamp01(m_Stiffness));
    const Vector3 away = bone.position - posed;
    if (away.Length() > stray) bone.position = posed + away.Normalized() * stray;
    // The parent's point has already moved this frame, so the bone regains its length from there.
    const Vector3 arm = bone.position - parent.position;
    bone.position = parent.position + (arm == Vector3() ? arm : arm.Normalized() * bone.length);
    // A NaN would otherwise live on through both positions into every later frame.
    if (!bone.position.IsFinite()) bone.position = bone.previous = posed;
}

void SwayBone::Aim(const Bone& parent, const Bone& child) {
    // Only the first child of a bone turns it.
    if (parent.transform->GetChildCount() == 0 ||
        &parent.transform->GetChild(0) != child.transform.Get()) {
        return;
    }
    const Vector3 posed = child.transform->GetPosition() - parent.transform->GetPosition();
    const Vector3 swung = child.position - parent.transform->GetPosition();
    if (posed == Vector3() || swung == Vector3()) return;
    parent.transform->SetRotation(Quaternion::FromTo(posed, swung) *
                                  parent.transform->GetRotation());
}

}  // namespace engine
