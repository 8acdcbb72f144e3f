#pragma once

#include <cstdint>

#include "engine/base/Callback.h"
#include "engine/script/Describable.h"

namespace xgame {

/// One timer of the `TimerManager`.
class Timer : public engine::SharedObject {
public:
    using Tick = engine::Callback<void()>;
    /// Counted in real seconds, or in frames.
    enum class TimerType { NORM, FRAME };

    struct Plan {
        TimerType type = TimerType::NORM;
        float interval = 0;
        int durationCount = 0;
        float delay = 0;
        bool runBackground = false;
    };

    static void Describe(engine::TypeBuilder<Timer>& type);

    Timer(int id, Tick tick, const Plan& plan);

    int GetTid() const { return m_Tid; }
    TimerType GetType() const { return m_Plan.type; }
    float GetInterval() const { return m_Plan.interval; }
    float GetDelay() const { return m_Plan.delay; }
    int GetDurationCount() const { return m_Plan.durationCount; }
    /// Whether it has ended and awaits its removal.
    bool IsDestory() const { return m_IsDestory; }

    /// Arms it again from now. The ticks so far still count against its duration.
    void ResetStart();
    void Clear() { m_Tick.Clear(); }
    void OnTick() const { m_Tick(); }

    /// Ticks if it is due. It ends on time also when the callback's error passes through here.
    void Advance();

private:
    bool TakeDueTick(double now);
    void EndIfOver(double now);

    int m_Tid;
    Tick m_Tick;
    Plan m_Plan;
    int64_t m_CurrentCount = 0;
    int64_t m_NextFrame = 0;
    double m_NextTime = 0;
    double m_StartTime = 0;
    bool m_IsDestory = false;
};

}  // namespace xgame
