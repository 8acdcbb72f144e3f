/*
 * Makes tweens usable from scripts, by giving the type registry a description of the tween enums,
 * of Tween and Sequence objects, and of the functions that start and stop them. RegisterTweenTypes
 * drives it: it adds the enums first, then one describing function per class. Many entries bind
 * straight to the C++ functions. The small wrappers stand where a script passes something other
 * than what C++ takes: a target that may be nil, a plain start number, or loose values in place of
 * an options struct.
 */
#include "engine/tween/TweenTypes.h"

#include "engine/script/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldTypes.h"

namespace engine {
namespace {

/// A script may give nil, for a tween that belongs to nobody.
Owner OwnerOf(const Object* target) {
    return target ? Owner(target) : Owner();
}

// Scripts see only the names listed here, so a new ease needs its own pair before a script can use
// it.
void AddEases(TypeRegistry& types) {
    // clang-format off
    types.AddEnum<Ease>("Engine.Ease", {
        {"Unset", Ease::Unset}, {"Linear", Ease::Linear},
        {"InSine", Ease::InSine}, {"OutSine", Ease::OutSine}, {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad}, {"OutQuad", Ease::OutQuad}, {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic}, {"OutCubic", Ease::OutCubic}, {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart}, {"OutQuart", Ease::OutQuart}, {"InOutQuart", Ease::InOutQuart},
        {"InQuint", Ease::InQuint}, {"OutQuint", Ease::OutQuint}, {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo}, {"OutExpo", Ease::OutExpo}, {"InOutExpo", Ease::InOutExpo},
        {"InCirc", Ease::InCirc}, {"OutCirc", Ease::OutCirc}, {"InOutCirc", Ease::InOutCirc},
        {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
        {"InBack", Ease::InBack}, {"OutBack", Ease::OutBack}, {"InOutBack", Ease::InOutBack},
        {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce}, {"InOutBounce", Ease::InOutBounce},
    });
    // clang-format on
}

void DescribeTween(TypeBuilder<Tween>& type) {
    // A value after a signature is the default for its last parameter: SetLoops(3) restarts on
    // each loop, SetUnscaled() passes true, and Kill() passes false for `complete`.
    type.Property<&Tween::IsActive>("isActive")
        .Method<&Tween::SetEase>("SetEase(ease)")
        .Method<&Tween::SetCurve>("SetCurve(curve)")
        .Method<&Tween::SetDelay>("SetDelay(seconds)")
        .Method<&Tween::SetLoops>("SetLoops(loops, type)", LoopType::Restart)
        .Method<&Tween::SetUnscaled>("SetUnscaled(unscaled)", true)
        .Method<&Tween::OnComplete>("OnComplete(handler)")
        .Method<&Tween::Pause>("Pause")
        .Method<&Tween::Play>("Play")
        .Method<&Tween::Kill>("Kill(complete)", false);
}

void DescribeSequence(TypeBuilder<Sequence>& type) {
    // With no target given, the empty Ref reaches OwnerOf as null and becomes the empty Owner, so
    // the sequence is not tied to the life of any object.
    type.Factory<[](Object* target) { return Tweens::MakeSequence(OwnerOf(target)); }>(
            "target", Ref<Object>())
        .Method<&Sequence::Append>("Append(tween)")
        .Method<&Sequence::AppendInterval>("AppendInterval(seconds)");
}

TweenPtr TweenNumber(Object* target, float start, float end, float duration,
                     const Callback<void(float)>& set) {
    // Tweens::To wants a getter that it calls after the delay, so the script's fixed start is
    // wrapped in one. From 2 to 10, a progress of 0.25 sets 2 + 8 * 0.25 = 4, and a progress of 1
    // sets exactly 10.
    return Tweens::To(OwnerOf(target), [start] { return start; }, set, end, duration);
}

TweenPtr DelayedCall(Object* target, float seconds, const Callback<void()>& call) {
    return Tweens::DelayedCall(OwnerOf(target), seconds, call);
}

TweenPtr ShakeAnchored(Transform& target, float duration, Vector2 strength, int vibrato,
                       float randomness, bool fadeOut) {
    // The braces fill the shake options by position, so these four must stay in the order that
    // ShakeOptions expects.
    return TransformTweens::ShakeAnchored(target, duration,
                                          {strength, vibrato, randomness, fadeOut});
}

void DescribeTweens(TypeBuilder<Tweens>& type) {
    // The script defaults are read from a default ShakeOptions, so that they cannot drift from the
    // C++ ones. Strength has no default here and must be given.
    constexpr ShakeOptions kShake;
    type.Function<TweenNumber>("To(target, from, to, duration, set)")
        .Function<DelayedCall>("DelayedCall(target, seconds, call)")
        .Function<[](const Ref<Object>& target, bool complete) {
            // The wrapper turns the script's reference into the Owner that Tweens::Kill takes, and
            // passes back the number of tweens killed.
            return Tweens::Kill(target, complete);
        }>("Kill(target, complete)", false)
        .Function<&Tweens::KillAll>("KillAll")
        .Function<&TransformTweens::Move>("Move(target, to, duration)")
        .Function<&TransformTweens::LocalMove>("LocalMove(target, to, duration)")
        .Function<&TransformTweens::LocalMoveX>("LocalMoveX(target, to, duration)")
        .Function<&TransformTweens::LocalMoveY>("LocalMoveY(target, to, duration)")
        .Function<&TransformTweens::AnchoredMove>("AnchoredMove(target, to, duration)")
        .Function<&TransformTweens::AnchoredMoveY>("AnchoredMoveY(target, to, duration)")
        .Function<&TransformTweens::Resize>("Resize(target, to, duration)")
        .Function<&TransformTweens::Scale>("Scale(target, to, duration)")
        .Function<&TransformTweens::Rotate>("Rotate(target, angles, duration, mode)",
                                            RotateMode::Fast)
        .Function<&TransformTweens::LocalRotate>("LocalRotate(target, angles, duration, mode)",
                                                 RotateMode::Fast)
        .Function<ShakeAnchored>(
            "ShakeAnchored(target, duration, strength, vibrato, randomness, fadeOut)",
            kShake.vibrato, kShake.randomness, kShake.fadeOut);
}

}  // namespace

void RegisterTweenTypes(TypeRegistry& types) {
    RegisterWorldTypes(types);
    // When the registry declines the module, nothing below is added; the world types have been
    // asked for by then in either case.
    if (!types.BeginModule("tween")) return;
    AddEases(types);
    types.AddEnum<LoopType>("Engine.LoopType",
                            {{"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}});
    types.AddEnum<RotateMode>("Engine.RotateMode",
                              {{"Fast", RotateMode::Fast}, {"Additive", RotateMode::Additive}});
    types.Add<Tween, Waitable>("Engine.Tween", DescribeTween);
    types.Add<Sequence, Tween>("Engine.Sequence", DescribeSequence);
    types.Add<Tweens>("Engine.Tweens", DescribeTweens);
}

}  // namespace engine
