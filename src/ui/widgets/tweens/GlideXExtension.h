#pragma once

#include "engine/script/Describable.h"
#include "engine/tween/TransformTweens.h"

namespace engine {
class SceneNode;
class Text;
}  // namespace engine

namespace xgame {

/// Tween shortcuts: a number counted up in a text, rotations about one axis, a delayed
/// activation, and killing by scene node.
class GlideXExtension {
public:
    using Mode = engine::RotateMode;

    static void Describe(engine::TypeBuilder<GlideXExtension>& type);

    /// Counts in whole numbers, truncated toward zero; a new count replaces one under way.
    static void GlideFloatText(engine::Text* tweenText, float from, float to, float duration,
                               const engine::Callback<void()>& action);

    /// To the current world angles with one of them replaced.
    static engine::TweenPtr GlideRotateX(engine::Transform& target, float endValue, float duration,
                                         Mode mode);
    static engine::TweenPtr GlideRotateY(engine::Transform& target, float endValue, float duration,
                                         Mode mode);
    static engine::TweenPtr GlideRotateZ(engine::Transform& target, float endValue, float duration,
                                         Mode mode);
    /// To the current local angles with one of them replaced.
    static engine::TweenPtr GlideLocalRotateX(engine::Transform& target, float endValue,
                                              float duration, Mode mode);
    static engine::TweenPtr GlideLocalRotateY(engine::Transform& target, float endValue,
                                              float duration, Mode mode);
    static engine::TweenPtr GlideLocalRotateZ(engine::Transform& target, float endValue,
                                              float duration, Mode mode);

    /// Sets the node's active state once `duration` has passed; the tween belongs to the node.
    static engine::TweenPtr GlideSetActive(engine::SceneNode& target, bool value, float duration);
    /// Kills the tweens that belong to the node itself, and returns how many.
    static int GlideKill(const engine::Ref<engine::SceneNode>& target, bool complete);

private:
    static engine::TweenPtr RotateAxis(engine::Transform& target, bool local, int axis,
                                       float endValue, float duration, Mode mode);
};

}  // namespace xgame
