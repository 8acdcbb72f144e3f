#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/world/Component.h"
#include "ui/widgets/tweens/TweenEasing.h"

namespace xgame::XGUI {

/// Rocks, slides or shakes a rectangle, once or in loops.
class XEffectTween : public engine::Component {
public:
    enum class EffectType { Rock, Translate, Shake };
    static constexpr engine::Enumerator<EffectType> kEffectTypeNames[] = {
        {"rock", EffectType::Rock},
        {"translate", EffectType::Translate},
        {"shake", EffectType::Shake}};
    enum class EaseType { GlideEase = 1, AnimCurve = 2 };
    static constexpr engine::Enumerator<EaseType> kEaseTypeNames[] = {
        {"glideEase", EaseType::GlideEase}, {"animCurve", EaseType::AnimCurve}};

    static void Describe(engine::TypeBuilder<XEffectTween>& type);

    /// After `delay`, if there is one. A later call does not cancel a start that is still waiting;
    /// each start replaces the effect under way.
    void Play(const engine::Callback<void()>& callback);
    /// Leaves the rectangle at the end of a rock or slide, and a shake wherever it is.
    void Stop();

    EffectType effectType = EffectType::Rock;
    EaseType easeType = EaseType::GlideEase;
    engine::Ease ease = engine::Ease::OutQuad;
    engine::Ref<engine::Transform> effectRect;
    float duration = 1;
    float delay = 0;
    int loops = 0;
    engine::LoopType loopType = engine::LoopType::Restart;
    engine::Vector3 startVect;
    /// The end of a rock or slide; for a shake, its strength along x and y.
    engine::Vector3 endVect;
    bool playAutomatically = false;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

private:
    engine::Routine PlayLater(float seconds, engine::Callback<void()> callback);
    void DoPlay(const engine::Callback<void()>& callback);
    engine::TweenPtr StartEffect(engine::Transform& rect);

    engine::Curve m_AnimCurve = DefaultEaseCurve();
};

}  // namespace xgame::XGUI
