/*
 * Launches the live children from an origin marker towards a point marker, staggered by index.
 * Each child gets two tweens, an endless rocking about z and a delayed move; the end of the move
 * kills the child's tweens, hides it and calls back. The children are gathered at the first flight
 * and kept until gathered again. Without both markers nothing flies.
 */
#include "ui/widgets/tweens/XFlyTween.h"

#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"
#include "ui/widgets/tweens/GlideXExtension.h"

namespace xgame::XGUI {

void XFlyTween::Describe(engine::TypeBuilder<XFlyTween>& type) {
    type.Stored<&XFlyTween::m_Point>("point")
        .Stored<&XFlyTween::m_Origin>("origin")
        .Stored<&XFlyTween::m_RotateDuration>("rotateduration")
        .Stored<&XFlyTween::m_RotateStartVecter>("rotateStartVecter")
        .Stored<&XFlyTween::m_RotateEndVecter>("rotateEndVecter")
        .Stored<&XFlyTween::m_MoveDuration>("moveduration")
        .Stored<&XFlyTween::m_DelayInterval>("delayinterval")
        .Stored<&XFlyTween::m_OffsetList>("offsetList")
        .Method<&XFlyTween::GetTweenTrans>("getTweenTrans")
        .Method<&XFlyTween::PlayFlyAnim>("PlayFlyAnim(callback)", engine::Callback<void()>());
}

void XFlyTween::GetTweenTrans() {
    m_TweenTranss = GetTransform().GetChildren();
    m_IsGathered = true;
}

void XFlyTween::PlayFlyAnim(const engine::Callback<void()>& callback) {
    if (!m_IsGathered) GetTweenTrans();
    if (!m_Point || !m_Origin) return;
    // The list is copied: a callback may gather the children again.
    const auto children = m_TweenTranss;
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A child that is gone brings no callback, yet its index still takes a place in the
        // stagger.
        if (children[i]) Launch(*children[i], static_cast<int>(i), callback);
    }
}

void XFlyTween::Launch(engine::Transform& child, int index,
                       const engine::Callback<void()>& callback) {
    const auto offset = static_cast<std::size_t>(index) < m_OffsetList.size()
                            ? m_OffsetList[static_cast<std::size_t>(index)]
                            : engine::Vector3();
    engine::Tweens::Kill(&child);
    // The markers' local positions are used as they are, so the markers must share the children's
    // parent space.
    child.SetLocalPosition(m_Origin->GetLocalPosition() + offset);
    child.GetNode().SetActive(true);
    child.SetEulerAngles(m_RotateStartVecter);
    // The rocking has no end of its own; it runs until the child's tweens are killed.
    GlideXExtension::GlideLocalRotateZ(child, m_RotateEndVecter, m_RotateDuration,
                                       engine::RotateMode::Fast)
        ->SetLoops(-1, engine::LoopType::Yoyo);

    // A Ref is captured instead of the bare child, so that the landing can tell whether the child
    // still exists.
    const engine::Ref<engine::Transform> flier = &child;
    const auto land = [flier, callback] {
        if (!flier) return;
        engine::Tweens::Kill(flier);
        flier->GetNode().SetActive(false);
        callback();
    };
    // The first child waits too: at the default interval of 0.15 seconds, child 0 leaves after
    // 0.15 and child 2 after 0.45.
    engine::TransformTweens::LocalMove(child, m_Point->GetLocalPosition(), m_MoveDuration)
        ->SetDelay(static_cast<float>(index + 1) * m_DelayInterval)
        ->OnComplete(engine::Callback<void()>(this, land));
}

void XFlyTween::KillFlights() {
    for (const auto& child : m_TweenTranss) {
        if (child) engine::Tweens::Kill(child);
    }
}

}  // namespace xgame::XGUI
