#pragma once

#include "engine/math/Curve.h"
#include "engine/tween/Tween.h"
#include "engine/world/Component.h"
#include "ui/widgets/tweens/TweenEasing.h"

namespace xgame::XGUI {

/// Slides its rectangle from the anchored position of one marker to that of another.
class XSimpleMove : public engine::Component {
public:
    enum class EaseType { GlideEase = 1, AnimCurve = 2 };
    static constexpr engine::Enumerator<EaseType> kEaseTypeNames[] = {
        {"glideEase", EaseType::GlideEase}, {"animCurve", EaseType::AnimCurve}};

    static void Describe(engine::TypeBuilder<XSimpleMove>& type);

    /// From `startPos` at once; towards `endPos` after `delay`, wherever that marker is then.
    void Play(const engine::Callback<void()>& callback);
    void ResetEx();
    void Stop();

    EaseType easeType = EaseType::GlideEase;
    engine::Ease ease = engine::Ease::InOutBack;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    float duration = 1;
    float delay = 0;
    bool playAutomatically = false;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;

private:
    engine::Routine MoveLater(float seconds, engine::Callback<void()> callback);
    void Move(const engine::Callback<void()>& callback);

    engine::Curve m_AnimCurve = DefaultEaseCurve();
};

}  // namespace xgame::XGUI
