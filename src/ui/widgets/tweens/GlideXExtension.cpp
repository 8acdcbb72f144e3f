/*
 * Wraps the engine's tweens in static helpers and registers them for scripts. The six rotation
 * helpers differ only in axis and in world or local space, and all go through RotateAxis. The
 * counting text and the delayed activation are built on Tweens::To with their own getters and
 * setters. No state is kept here: running tweens are found again by the object they belong to,
 * which is how GlideFloatText and GlideKill end them.
 */
#include "ui/widgets/tweens/GlideXExtension.h"

#include <cstdint>

#include "engine/base/Numbers.h"
#include "engine/canvas/text/Text.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace xgame {

using engine::TweenPtr;

void GlideXExtension::Describe(engine::TypeBuilder<GlideXExtension>& type) {
    // The value after a signature is the default for its last parameter; GlideSetActive has none,
    // so its duration must be given.
    type.Function<&GlideXExtension::GlideFloatText>(
            "GlideFloatText(tweenText, from, to, duration, action)", engine::Callback<void()>())
        .Function<&GlideXExtension::GlideRotateX>("GlideRotateX(target, endValue, duration, mode)",
                                                  Mode::Fast)
        .Function<&GlideXExtension::GlideRotateY>("GlideRotateY(target, endValue, duration, mode)",
                                                  Mode::Fast)
        .Function<&GlideXExtension::GlideRotateZ>("GlideRotateZ(target, endValue, duration, mode)",
                                                  Mode::Fast)
        .Function<&GlideXExtension::GlideLocalRotateX>(
            "GlideLocalRotateX(target, endValue, duration, mode)", Mode::Fast)
        .Function<&GlideXExtension::GlideLocalRotateY>(
            "GlideLocalRotateY(target, endValue, duration, mode)", Mode::Fast)
        .Function<&GlideXExtension::GlideLocalRotateZ>(
            "GlideLocalRotateZ(target, endValue, duration, mode)", Mode::Fast)
        .Function<&GlideXExtension::GlideSetActive>("GlideSetActive(target, value, duration)")
        .Function<&GlideXExtension::GlideKill>("GlideKill(target, complete)", false);
}

void GlideXExtension::GlideFloatText(engine::Text* tweenText, float from, float to, float duration,
                                     const engine::Callback<void()>& action) {
    // Without a text nothing is started, and `action` is not called either.
    if (!tweenText) return;
    // This ends every tween that belongs to the text, not just an earlier count; two counts at
    // once would overwrite each other's number.
    engine::Tweens::Kill(tweenText);
    engine::Text& text = *tweenText;
    const auto show = [&text](float value) {
        // The cast drops the fraction and clamps values outside the 64-bit range, so a count from
        // 0 to 2.9 shows 0, 1 and 2.
        text.SetText(std::to_string(engine::SaturateCast<std::int64_t>(value)));
    };
    // The getter returns `from`, so the count starts there whatever the text shows at the moment.
    const TweenPtr count = engine::Tweens::To(&text, [from] { return from; }, show, to, duration);
    if (action) count->OnComplete(action);
}

TweenPtr GlideXExtension::GlideRotateX(engine::Transform& target, float endValue, float duration,
                                       Mode mode) {
    return RotateAxis(target, false, 0, endValue, duration, mode);
}

TweenPtr GlideXExtension::GlideRotateY(engine::Transform& target, float endValue, float duration,
                                       Mode mode) {
    return RotateAxis(target, false, 1, endValue, duration, mode);
}

TweenPtr GlideXExtension::GlideRotateZ(engine::Transform& target, float endValue, float duration,
                                       Mode mode) {
    return RotateAxis(target, false, 2, endValue, duration, mode);
}

TweenPtr GlideXExtension::GlideLocalRotateX(engine::Transform& target, float endValue,
                                            float duration, Mode mode) {
    return RotateAxis(target, true, 0, endValue, duration, mode);
}

TweenPtr GlideXExtension::GlideLocalRotateY(engine::Transform& target, float endValue,
                                            float duration, Mode mode) {
    return RotateAxis(target, true, 1, endValue, duration, mode);
}

TweenPtr GlideXExtension::GlideLocalRotateZ(engine::Transform& target, float endValue,
                                            float duration, Mode mode) {
    return RotateAxis(target, true, 2, endValue, duration, mode);
}

// A timer in the form of a tween: the value running from 0 to 1 is thrown away, and only the
// completion after `duration` matters.
TweenPtr GlideXExtension::GlideSetActive(engine::SceneNode& target, bool value, float duration) {
    const engine::Ref<engine::SceneNode> node = &target;
    const auto activate = [node, value] {
        // The node may be gone by the time the tween completes, so the reference is tested first.
        if (node) node->SetActive(value);
    };
    return engine::Tweens::To(
               &target, [] { return 0.0f; }, [](float) {}, 1.0f, duration)
        ->OnComplete(activate);
}

int GlideXExtension::GlideKill(const engine::Ref<engine::SceneNode>& target, bool complete) {
    return engine::Tweens::Kill(target, complete);
}

// `axis` is 0, 1 or 2 for x, y or z, and `endValue` is an absolute angle, not a turn to add. The
// other two angles are read once, at the call, and become part of the target: from (10, 20, 30),
// axis 2 with 90 goes to (10, 20, 90). Glides about two axes of one transform at the same time
// therefore each aim at the other's old angle.
TweenPtr GlideXExtension::RotateAxis(engine::Transform& target, bool local, int axis,
                                     float endValue, float duration, Mode mode) {
    engine::Vector3 angles = local ? target.GetLocalEulerAngles() : target.GetEulerAngles();
    angles[axis] = endValue;
    if (local) return engine::TransformTweens::LocalRotate(target, angles, duration, mode);
    return engine::TransformTweens::Rotate(target, angles, duration, mode);
}

}  // namespace xgame
