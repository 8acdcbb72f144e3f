/*
 * Builds the tweens of a transform from a few templates that are given the getter and setter to
 * use. Plain values go through `Tweens::To`, while turns and shakes hand `Tweens::Custom` a
 * function that prepares the run and returns its step. The closures hold the transform by
 * reference, which relies on it also being the tween's target, since a tween dies with its target.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/world/Transform.h"

namespace engine {
namespace {

template <auto Get, auto Set, class T>
TweenPtr Whole(Transform& target, T end, float duration) {
    return Tweens::To(
        &target, [&target] { return (target.*Get)(); },
        [&target](T value) { (target.*Set)(value); }, end, duration);
}

// Each step reads the whole value afresh and replaces one component, so tweens of different axes
// can run at once without undoing each other.
template <auto Get, auto Set>
TweenPtr OneAxis(Transform& target, int axis, float end, float duration) {
    const auto set = [&target, axis](float value) {
        auto whole = (target.*Get)();
        whole[axis] = value;
        (target.*Set)(whole);
    };
    return Tweens::To(
        &target, [&target, axis] { return (target.*Get)()[axis]; }, set, end, duration);
}

template <auto Get, auto Set>
TweenPtr TurnTo(Transform& target, Vector3 end, float duration) {
    return Tweens::Custom(&target, duration, [&target, end]() -> Tweens::Step {
        const Vector3 start = (target.*Get)();
        // From 350 to 10 degrees the way is 20, not -340, so the steps run up towards 370.
        const Vector3 way(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y),
                          DeltaAngle(start.z, end.z));
        // The last step sets the given angles themselves, free of rounding and of whole turns such
        // as 370 for 10. An ease that overshoots can still go past them on the way.
        return [&target, start, way, end](float progress) {
            (target.*Set)(progress == 1 ? end : start + way * progress);
        };
    });
}

// Keeps no start rotation. Each step takes back the share that this tween applied last and applies
// the share due now, which is how it leaves room for other changes to the rotation in between.
TweenPtr TurnBy(Transform& target, Vector3 angles, float duration) {
    return Tweens::Custom(&target, duration, [&target, angles]() -> Tweens::Step {
        // The share applied so far lives in the closure from one step to the next, so the lambda
        // must be mutable.
        return [&target, angles, applied = Quaternion()](float progress) mutable {
            const Quaternion due = Quaternion::Euler(angles * progress);
            // With 90 degrees about one axis, a step from progress 0.25 to 0.5 takes back 22.5
            // degrees and applies 45. Multiplying on the right turns about the node's own axes,
            // and normalizing keeps rounding errors from building up over many steps.
            target.SetLocalRotation(
                (target.GetLocalRotation() * applied.Inverse() * due).Normalized());
            applied = due;
        };
    });
}

}  // namespace

TweenPtr TransformTweens::Move(Transform& target, Vector3 end, float duration) {
    return Whole<&Transform::GetPosition, &Transform::SetPosition>(target, end, duration);
}

TweenPtr TransformTweens::LocalMove(Transform& target, Vector3 end, float duration) {
    return Whole<&Transform::GetLocalPosition, &Transform::SetLocalPosition>(target, end, duration);
}

TweenPtr TransformTweens::LocalMoveX(Transform& target, float end, float duration) {
    return OneAxis<&Transform::GetLocalPosition, &Transform::SetLocalPosition>(target, 0, end,
                                                                               duration);
}

TweenPtr TransformTweens::LocalMoveY(Transform& target, float end, float duration) {
    return OneAxis<&Transform::GetLocalPosition, &Transform::SetLocalPosition>(target, 1, end,
                                                                               duration);
}

TweenPtr TransformTweens::AnchoredMove(Transform& target, Vector2 end, float duration) {
    return Whole<&Transform::GetAnchoredPosition, &Transform::SetAnchoredPosition>(target, end,
                                                                                   duration);
}

TweenPtr TransformTweens::AnchoredMoveY(Transform& target, float end, float duration) {
    return OneAxis<&Transform::GetAnchoredPosition, &Transform::SetAnchoredPosition>(target, 1, end,
                                                                                     duration);
}

TweenPtr TransformTweens::Resize(Transform& target, Vector2 end, float duration) {
    return Whole<&Transform::GetSizeDelta, &Transform::SetSizeDelta>(target, end, duration);
}

TweenPtr TransformTweens::Scale(Transform& target, Vector3 end, float duration) {
    return Whole<&Transform::GetLocalScale, &Transform::SetLocalScale>(target, end, duration);
}

TweenPtr TransformTweens::Rotate(Transform& target, Vector3 angles, float duration,
                                 RotateMode mode) {
    // A turn about the node's own axes is the same in world and local terms, so `LocalRotate`
    // shares this path.
    if (mode == RotateMode::Additive) return TurnBy(target, angles, duration);
    return TurnTo<&Transform::GetEulerAngles, &Transform::SetEulerAngles>(target, angles, duration);
}

TweenPtr TransformTweens::LocalRotate(Transform& target, Vector3 angles, float duration,
                                      RotateMode mode) {
    if (mode == RotateMode::Additive) return TurnBy(target, angles, duration);
    return TurnTo<&Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles>(target, angles,
                                                                                    duration);
}

TweenPtr TransformTweens::ShakeAnchored(Transform& target, float duration,
                                        const ShakeOptions& options) {
    // The zigzag is drawn when the tween is made, but the resting position is read only when this
    // function is called. Each step then sets that position plus the offset, which is zero at the
    // end.
    const auto begin = [&target, shake = Shake(options, duration)]() -> Tweens::Step {
        return [&target, shake, start = target.GetAnchoredPosition()](float progress) {
            target.SetAnchoredPosition(start + shake.GetOffset(progress));
        };
    };
    // The default ease would crowd the swings towards the start, while a linear one keeps their
    // rate even.
    return Tweens::Custom(&target, duration, begin)->SetEase(Ease::Linear);
}

}  // namespace engine
