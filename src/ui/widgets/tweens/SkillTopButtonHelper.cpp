/*
 * Toggles a panel between folded and unfolded. OnClick flips m_Hide and calls Refresh, which
 * brings the panel and arrow to that state, either at once or through two short tweens as
 * `isTween` says. The first click folds, because m_Hide starts out false, and until a click or a
 * Refresh the scene stays as it was laid out.
 */
#include "ui/widgets/tweens/SkillTopButtonHelper.h"

#include <utility>

#include "engine/canvas/controls/Button.h"
#include "engine/script/TypeBuilder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/world/SceneNode.h"
#include "engine/world/Transform.h"

namespace xgame {

using engine::TransformTweens;

void SkillTopButtonHelper::Describe(engine::TypeBuilder<SkillTopButtonHelper>& type) {
    type.StoredField<&SkillTopButtonHelper::isTween>("isTween")
        .StoredField<&SkillTopButtonHelper::tweenRect>("tweenRect")
        .StoredField<&SkillTopButtonHelper::hidePos>("hidePos")
        .StoredField<&SkillTopButtonHelper::showPos>("showPos")
        .StoredField<&SkillTopButtonHelper::arrowHideAngle>("arrowHideAngle")
        .StoredField<&SkillTopButtonHelper::arrowShowAngle>("arrowShowAngle")
        .StoredField<&SkillTopButtonHelper::arrow>("m_Arrow")
        .StoredField<&SkillTopButtonHelper::activeObject>("m_ActiveObject")
        .Method<&SkillTopButtonHelper::OnClick>("OnClick")
        .Method<&SkillTopButtonHelper::Refresh>("Refresh");
}

void SkillTopButtonHelper::OnStart() {
    m_Button = GetNode().GetComponent<engine::Button>();
    if (m_Button) m_Button->onClick.Add(this, &SkillTopButtonHelper::OnClick);
}

void SkillTopButtonHelper::OnDestroy() {
    KillOwnTweens();
}

void SkillTopButtonHelper::KillOwnTweens() {
    if (m_Slide) std::exchange(m_Slide, nullptr)->Kill();
    if (m_Turn) std::exchange(m_Turn, nullptr)->Kill();
}

void SkillTopButtonHelper::OnClick() {
    m_Hide = !m_Hide;
    Refresh();
}

void SkillTopButtonHelper::Refresh() {
    // The instant way switches activeObject and sets the arrow's z angle to 90 or 0; the positions
    // and arrow angles in the fields serve only the tweened way, which in turn leaves activeObject
    // alone.
    if (!isTween) {
        if (activeObject) activeObject->SetActive(!m_Hide);
        if (arrow) arrow->SetLocalEulerAngles({0, 0, m_Hide ? kFoldedArrowAngle : 0});
        return;
    }
    // A click within the 0.1 s of the last slide would otherwise leave two tweens pulling the same
    // panel to opposite ends.
    KillOwnTweens();
    if (tweenRect) {
        m_Slide =
            TransformTweens::AnchoredMove(*tweenRect, m_Hide ? hidePos : showPos, kSlideSeconds);
    }
    if (arrow) {
        m_Turn = TransformTweens::LocalRotate(*arrow, m_Hide ? arrowHideAngle : arrowShowAngle,
                                              kSlideSeconds);
    }
}

}  // namespace xgame
