#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/world/Transform.h"

namespace engine {

/// The nodes below an animated root that clips move, and the blend of the clips' samples onto them.
/// Curves with an empty path would move the root itself, so they are left out: whatever holds the
/// pose never moves its own node. Binding allocates; sampling and applying do not.
class AnimationPose {
public:
    /// Forgets every binding, keeping the rest pose of nodes that are still there.
    void Rebind(Transform& root);
    /// The clip's binding, made on first asking, or -1 when there is no root.
    int Bind(const AnimationClip& clip);

    /// Starts a new blend, in which every node keeps its pose until something samples it.
    void Begin();
    /// Samples the clip at `time`, in seconds from its start, with this share of the blend.
    void Add(int binding, float time, float weight);
    /// Writes the blend: shares below a whole are made up from the rest pose.
    void Apply() const;

private:
    struct Target {
        Ref<Transform> transform;
        Vector3 restPosition;
        Quaternion restRotation;
        Vector3 restScale;
        // The blend of the current frame.
        Vector3 position;
        Vector4 rotation;
        Vector3 scale;
        float weights[3] = {};
    };
    struct CurveBinding {
        int curve = 0;
        int target = 0;
    };
    /// A clip's run of curve bindings in `m_Links`.
    struct Binding {
        Ref<AnimationClip> clip;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    int FindTarget(Transform& transform);

    Ref<Transform> m_Root;
    std::vector<Target> m_Targets;
    std::vector<Binding> m_Bindings;
    /// Every binding's links, one after another, so that posing reads them from one block.
    std::vector<CurveBinding> m_Links;
};

}  // namespace engine
