#include "ui/widgets/tweens/SkillTopButtonHelper.h"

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
        .StoredField<&SkillTopButtonHelper::m_Arrow>("m_Arrow")
        .StoredField<&SkillTopButtonHelper::m_ActiveObject>("m_ActiveObject")
        .Method<&SkillTopButtonHelper::OnClick>("OnClick")
        .Method<&SkillTopButtonHelper::Refresh>("Refresh");
}

void SkillTopButtonHelper::OnStart() {
    m_Button = GetNode().GetComponent<engine::Button>();
    if (m_Button) m_Button->onClick.Add(this, &SkillTopButtonHelper::OnClick);
}

void SkillTopButtonHelper::OnDestroy() {
    if (tweenRect) engine::Tweens::Kill(tweenRect);
    if (m_Arrow) engine::Tweens::Kill(m_Arrow);
}

void SkillTopButtonHelper::OnClick() {
    m_Hide = !m_Hide;
    Refresh();
}

void SkillTopButtonHelper::Refresh() {
    if (!isTween) {
        if (m_ActiveObject) m_ActiveObject->SetActive(!m_Hide);
        if (m_Arrow) m_Arrow->SetLocalEulerAngles({0, 0, m_Hide ? kFoldedArrowAngle : 0});
        return;
    }
    if (tweenRect) {
        TransformTweens::AnchoredMove(*tweenRect, m_Hide ? hidePos : showPos, kSlideSeconds);
    }
    if (m_Arrow) {
        TransformTweens::LocalRotate(*m_Arrow, m_Hide ? arrowHideAngle : arrowShowAngle,
                                     kSlideSeconds);
    }
}

}  // namespace xgame
