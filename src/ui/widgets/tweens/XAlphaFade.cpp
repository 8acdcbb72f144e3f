/*
 * Runs one alpha fade at a time on a canvas group that is fetched on waking. Play puts the group
 * at the start alpha, then starts the fade at once or through a delayed call. The tween has the
 * group as its target, so a kill by group ends it on reset, disabling and destruction. Without a
 * group, playing and resetting do nothing.
 */
#include "ui/widgets/tweens/XAlphaFade.h"

#include "engine/canvas/containers/CanvasGroup.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SceneNode.h"
#include "ui/widgets/tweens/CanvasGroupFlags.h"

namespace xgame::XGUI {

void XAlphaFade::Describe(engine::TypeBuilder<XAlphaFade>& type) {
    type.StoredField<&XAlphaFade::ease>("m_ease")
        .StoredField<&XAlphaFade::playAutomatically>("playAutomatically")
        .StoredField<&XAlphaFade::alphaTween>("alphaTween")
        .StoredField<&XAlphaFade::duration>("duration")
        .StoredField<&XAlphaFade::delay>("delay")
        .Stored<&XAlphaFade::m_Interactable>("interactable")
        .Stored<&XAlphaFade::m_BlocksRaycasts>("blocksRaycasts")
        .Stored<&XAlphaFade::m_IgnoreParentGroups>("ignoreParentGroups")
        .Method<&XAlphaFade::ResetEx>("ResetEx")
        .Method<&XAlphaFade::Play>("Play");
}

void XAlphaFade::OnWake() {
    m_Canvasgroup =
        &TakeCanvasGroup(*this, {m_Interactable, m_BlocksRaycasts, m_IgnoreParentGroups});
}

void XAlphaFade::OnEnable() {
    if (playAutomatically) Play();
}

void XAlphaFade::OnDisable() {
    // A fade still in its delay has no tween yet, so the kill alone would not reach it.
    CancelCalls();
    if (m_Canvasgroup) engine::Tweens::Kill(m_Canvasgroup);
}

void XAlphaFade::OnDestroy() {
    if (m_Canvasgroup) engine::Tweens::Kill(m_Canvasgroup);
}

void XAlphaFade::Play() {
    if (!m_Canvasgroup) return;
    ResetEx();
    if (delay > 0) {
        CallAfter(delay, {this, &XAlphaFade::Playy});
    } else {
        Playy();
    }
}

void XAlphaFade::ResetEx() {
    if (!m_Canvasgroup) return;
    CancelCalls();
    m_Canvasgroup->SetAlpha(alphaTween.x);
    engine::Tweens::Kill(m_Canvasgroup);
}

void XAlphaFade::Playy() {
    if (!m_Canvasgroup) return;
    engine::CanvasGroup& group = *m_Canvasgroup;
    // Both lambdas hold a plain reference, so the tween must not outlive the group.
    engine::Tweens::To(
        &group, [&group] { return group.GetAlpha(); },
        [&group](float alpha) { group.SetAlpha(alpha); }, alphaTween.y, duration)
        ->SetEase(ease);
}

}  // namespace xgame::XGUI
