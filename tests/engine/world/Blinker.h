#pragma once

#include "engine/world/Component.h"

namespace test {

/// Hides and shows a target at a steady rate. The model of a class that scripts see.
class Blinker : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Blinker>& type);

    /// Replaces any blinking that is under way.
    engine::Routine Play(int times);
    bool IsPlaying() const { return !m_Blinking.IsDone(); }

    float GetInterval() const { return m_Interval; }
    void SetInterval(float seconds);

    engine::Callback<void()> onFinish;

private:
    engine::Routine Blink(int times);

    engine::Ref<engine::SceneNode> m_Target;
    float m_Interval = 0.5f;
    engine::Routine m_Blinking;
};

}  // namespace test
