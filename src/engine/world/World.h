#pragma once

#include "engine/base/Callback.h"

namespace engine {

class SceneNode;

/// The order of a frame, and the end of all frames.
class World {
public:
    /// Where the folders above join in. Each usually adds its handler when it is first used.
    enum class Phase {
        /// Takes in the window's events. Posted work follows.
        Platform,
        /// Polled input moves on, and background loads advance.
        FrameStart,
        /// Pointer events. The start, fixed and frame steps, delayed calls and routines follow.
        Input,
        /// After each fixed step: collisions and triggers.
        Physics,
        /// Tweens and animation. The late steps and then the GUI steps follow.
        Animate,
        Layout,
        Render,
        /// Shows what was drawn. End-of-frame routines and destruction follow.
        Present,
        /// Once, after the last component has been destroyed.
        Shutdown,
    };

    /// A handler's error is logged and does not stop the others.
    static Callback<void()>& On(Phase phase);

    /// Runs one frame, `elapsed` real seconds after the last. Never from inside a frame.
    static void Step(float elapsed);

    /// Runs `work` on the main thread at the start of the next frame. Any thread may post, but only
    /// the main thread may give the callback an engine object for its owner.
    static void Post(Callback<void()> work);

    /// Destroys every node in one pass, and then runs the shutdown phase. The nodes kept for last
    /// go after all others, in the reverse order of their keeping.
    static void Shutdown();
    /// Services keep their nodes so as they are made, so that at shutdown each goes after those
    /// made after it, and while those made before it still stand.
    static void DestroyLast(const Ref<SceneNode>& node);
    static bool IsShuttingDown();
};

/// Destroys `object` at the end of the frame in which `seconds` of scaled time have passed.
void DestroyAfter(const Ref<Object>& object, float seconds);

}  // namespace engine
