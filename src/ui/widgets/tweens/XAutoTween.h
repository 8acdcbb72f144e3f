#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/world/Component.h"

namespace xgame::XGUI {

/// Pulses its children one after another, and repeats the wave after a pause in real time.
class XAutoTween : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<XAutoTween>& type);

    /// Gathers the direct children, in order, and works out the pause between waves.
    void GetTweenTrans();
    void PlayAutoAnim();
    void StopPlay();

    float minPercentage = 0.5f;
    float maxPercentage = 0.65f;
    float duration = 0.24f;
    float delayduration = 0.22f;
    /// Seconds per child added to the pause.
    float callLerp = 0;

protected:
    void OnDestroy() override { StopPlay(); }

private:
    class Pulse;
    class Interval;

    void RepeatLater();

    float m_CallDuration = 0;
    std::shared_ptr<Interval> m_CallTween;
    std::vector<engine::Ref<engine::Transform>> m_TweenTranss;
    /// One a child, made at its first wave and replayed at each after it.
    std::vector<std::shared_ptr<Pulse>> m_Pulses;
    bool m_IsGathered = false;
};

}  // namespace xgame::XGUI
