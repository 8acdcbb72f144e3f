#pragma once

#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/world/Component.h"

namespace xgame::XGUI {

/// Scales its rectangle from one size to another, once or in loops.
class XScaleTween : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XScaleTween>& type);

    /// Starts again from `startValue`, after `delay`; a start still waiting is called off.
    void Play();
    void DoPlay();
    void ResetEx();
    void Stop();
    /// Puts the pivot at (width / fx, height / fy) of the size delta.
    void SetPivot(float fx, float fy);

    engine::Vector3 startValue{0.8f, 0.8f, 0.8f};
    engine::Vector3 endValue = engine::Vector3::One();
    engine::Ease ease = engine::Ease::InOutBack;
    float duration = 1;
    float delay = 0;
    int loops = 0;
    engine::LoopType loopType = engine::LoopType::Restart;
    bool playAutomatically = false;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;
};

}  // namespace xgame::XGUI
