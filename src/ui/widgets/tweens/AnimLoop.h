#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/world/Component.h"

namespace engine {
class Image;
}

namespace xgame {

/// Swings one property of its node back and forth for as long as it plays.
class AnimLoop : public engine::Component {
public:
    enum class AnimLoopType { MoveX, MoveY, Fade, RotateZ, Scale };
    static constexpr engine::Enumerator<AnimLoopType> kAnimLoopTypeNames[] = {
        {"MoveX", AnimLoopType::MoveX},
        {"MoveY", AnimLoopType::MoveY},
        {"Fade", AnimLoopType::Fade},
        {"RotateZ", AnimLoopType::RotateZ},
        {"Scale", AnimLoopType::Scale}};

    static void Describe(engine::TypeBuilder<AnimLoop>& type);

    /// The loop is made at the first call, from the settings of that moment, and only resumed
    /// after that.
    void Play();
    /// Pauses; a scale loop also goes back to the scale the node started with.
    void Pause();

    engine::Transform* GetAnimGo();
    engine::Image* GetAnimImage();

    AnimLoopType animLoopType = AnimLoopType::MoveX;
    /// The distance, angle or scale to swing to; unused by a fade.
    float offset = -6;
    engine::Color endColor = engine::Color::White();
    float time = 0.8f;
    engine::Ease easeType = engine::Ease::Linear;
    bool automatic = true;

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { Pause(); }
    void OnDestroy() override;

private:
    engine::TweenPtr MakeTween();

    engine::TweenPtr m_Tweener;
    engine::Ref<engine::Transform> m_AnimGo;
    engine::Ref<engine::Image> m_AnimImage;
    engine::Vector3 m_OldScale = engine::Vector3::One();
};

}  // namespace xgame
