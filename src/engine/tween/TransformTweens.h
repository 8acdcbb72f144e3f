#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Shake.h"
#include "engine/tween/Tweens.h"

namespace engine {

class Transform;

enum class RotateMode {
    /// To the given angles, each the short way round.
    Fast,
    /// By the given angles about the node's own axes, on top of whatever else turns it meanwhile.
    Additive,
};

/// The usual tweens of a transform, which is their target.
class TransformTweens {
public:
    static TweenPtr Move(Transform& target, Vector3 end, float duration);
    static TweenPtr LocalMove(Transform& target, Vector3 end, float duration);
    /// The tweens of one axis leave the others free.
    static TweenPtr LocalMoveX(Transform& target, float end, float duration);
    static TweenPtr LocalMoveY(Transform& target, float end, float duration);
    static TweenPtr AnchoredMove(Transform& target, Vector2 end, float duration);
    static TweenPtr AnchoredMoveY(Transform& target, float end, float duration);
    /// Of the size delta.
    static TweenPtr Resize(Transform& target, Vector2 end, float duration);
    static TweenPtr Scale(Transform& target, Vector3 end, float duration);
    static TweenPtr Rotate(Transform& target, Vector3 angles, float duration,
                           RotateMode mode = RotateMode::Fast);
    static TweenPtr LocalRotate(Transform& target, Vector3 angles, float duration,
                                RotateMode mode = RotateMode::Fast);
    /// Ends where it began.
    static TweenPtr ShakeAnchored(Transform& target, float duration, const ShakeOptions& options);
};

}  // namespace engine
