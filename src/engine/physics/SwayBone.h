#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/world/Component.h"

namespace engine {

/// Lets the bones below its node swing behind their parents' motion and spring back to their pose:
/// hair, tails, strips of cloth. Switching it off puts them back in their pose.
class SwayBone final : public Component {
public:
    /// A longer chain is cut short.
    static constexpr int kMaxBones = 128;

    static void Describe(TypeBuilder<SwayBone>& type);

private:
    struct Bone {
        Ref<Transform> transform;
        int parent = -1;
        Vector3 restPosition;
        Quaternion restRotation;
        float length = 0;
        Vector3 position;
        Vector3 previous;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void Collect(Transform& transform, int parent);
    void RestorePose();
    void Simulate(Bone& bone, const Bone& parent, float frames);
    void Aim(const Bone& parent, const Bone& child);

    /// Of the speed lost each frame, the pull back to the pose, and how far it may stray from it.
    float m_Damping = 0.1f;
    float m_Elasticity = 0.1f;
    float m_Stiffness = 0.1f;
    std::vector<Bone> m_Bones;
};

}  // namespace engine
