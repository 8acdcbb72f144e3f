#pragma once

#include "engine/world/Component.h"

namespace engine {

/// Steps animators and animations in the frame's animation phase: after the scripts' frame steps,
/// which set parameters and play clips, and before the late steps, which read the pose.
class AnimationClock {
public:
    using Step = void (*)(Component& component, float delta);

    /// From its enable step to its disable step.
    static void Join(Component& component, Step step);
    static void Leave(Component& component);
};

}  // namespace engine
