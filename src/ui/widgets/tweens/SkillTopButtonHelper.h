#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/world/Component.h"

namespace engine {
class Button;
}

namespace xgame {

/// A button on its node that folds a panel away and back: by sliding it and turning an arrow, or
/// simply by hiding it.
class SkillTopButtonHelper : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SkillTopButtonHelper>& type);

    void OnClick();
    /// Shows the folded or unfolded state.
    void Refresh();

    bool isTween = false;
    engine::Ref<engine::Transform> tweenRect;
    engine::Vector2 hidePos;
    engine::Vector2 showPos;
    engine::Vector3 arrowHideAngle;
    engine::Vector3 arrowShowAngle;
    engine::Ref<engine::Transform> arrow;
    engine::Ref<engine::SceneNode> activeObject;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static constexpr float kSlideSeconds = 0.1f;
    static constexpr float kFoldedArrowAngle = 90;

    void KillOwnTweens();

    bool m_Hide = false;
    engine::Ref<engine::Button> m_Button;
    // Only these are ours to kill: the panel and the arrow may have tweens of their own.
    engine::TweenPtr m_Slide;
    engine::TweenPtr m_Turn;
};

}  // namespace xgame
