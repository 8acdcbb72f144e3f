/*
 * Moves the component's own rectangle between two marker transforms. Play puts it on the start
 * marker and kills the running tween, then goes to Move directly or through a routine that waits
 * out the delay. Without a start marker Play does nothing; without an end marker the rectangle
 * stays at the start and the callback is not made.
 */
#include "ui/widgets/tweens/XSimpleMove.h"

#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/Transform.h"
#include "engine/world/WorldMarshal.h"
#include "ui/widgets/tweens/TweenEasing.h"

namespace xgame::XGUI {

void XSimpleMove::Describe(engine::TypeBuilder<XSimpleMove>& type) {
    type.Stored<&XSimpleMove::m_AnimCurve>("animCurve")
        .StoredField<&XSimpleMove::easeType>("m_easeType")
        .StoredField<&XSimpleMove::ease>("m_ease")
        .StoredField<&XSimpleMove::startPos>("startPos")
        .StoredField<&XSimpleMove::endPos>("endPos")
        .StoredField<&XSimpleMove::duration>("duration")
        .StoredField<&XSimpleMove::delay>("delay")
        .StoredField<&XSimpleMove::playAutomatically>("playAutomatically")
        .Method<&XSimpleMove::Play>("Play(callback)", engine::Callback<void()>())
        .Method<&XSimpleMove::ResetEx>("ResetEx")
        .Method<&XSimpleMove::Stop>("Stop");
}

void XSimpleMove::OnEnable() {
    if (playAutomatically) Play(nullptr);
}

void XSimpleMove::OnDestroy() {
    engine::Tweens::Kill(&GetTransform());
}

void XSimpleMove::Play(const engine::Callback<void()>& callback) {
    if (!startPos) return;
    ResetEx();
    if (delay > 0) {
        StartRoutine(MoveLater(delay, callback));
    } else {
        Move(callback);
    }
}

void XSimpleMove::ResetEx() {
    if (!startPos) return;
    // The anchored position is copied as it is, so the marker needs the same parent and anchors as
    // this rectangle to show the true place.
    GetTransform().SetAnchoredPosition(startPos->GetAnchoredPosition());
    engine::Tweens::Kill(&GetTransform());
}

void XSimpleMove::Stop() {
    if (!endPos) return;
    GetTransform().SetAnchoredPosition(endPos->GetAnchoredPosition());
    engine::Tweens::Kill(&GetTransform());
}

// Taken by value, as the callback must live through the wait, after the caller's own may be gone.
engine::Routine XSimpleMove::MoveLater(float seconds, engine::Callback<void()> callback) {
    co_await engine::Seconds(seconds);
    Move(callback);
}

void XSimpleMove::Move(const engine::Callback<void()>& callback) {
    if (!endPos) return;
    const engine::TweenPtr tween = engine::TransformTweens::AnchoredMove(
        GetTransform(), endPos->GetAnchoredPosition(), duration);
    EaseTween(tween, easeType == EaseType::AnimCurve, m_AnimCurve, ease);
    // The wrapper calls the callback unchecked, so an empty one is left out.
    if (callback) tween->OnComplete(engine::Callback<void()>(this, [callback] { callback(); }));
}

}  // namespace xgame::XGUI
