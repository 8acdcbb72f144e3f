#include "core/timers/Timer.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/script/TypeBuilder.h"
#include "engine/world/Time.h"

namespace xgame {
namespace {

using engine::Time;

int64_t WholeFrames(float frames) {
    return std::max(engine::SaturateCast<int>(frames), 0);
}

}  // namespace

void Timer::Describe(engine::TypeBuilder<Timer>& type) {
    type.Property<&Timer::GetTid>("tid")
        .Property<&Timer::GetType>("type")
        .Property<&Timer::GetInterval>("interval")
        .Property<&Timer::GetDelay>("delay")
        .Property<&Timer::GetDurationCount>("durationCount")
        .Property<&Timer::IsDestory>("isDestory")
        .Method<&Timer::ResetStart>("ResetStart")
        .Method<&Timer::Clear>("Clear")
        .Method<&Timer::OnTick>("OnTick");
}

Timer::Timer(int id, Tick tick, const Plan& plan)
    : m_Tid(id), m_Tick(std::move(tick)), m_Plan(plan) {
    m_Plan.interval = std::max(0.0f, plan.interval);
    ResetStart();
}

void Timer::ResetStart() {
    m_NextFrame = Time::FrameCount() + WholeFrames(m_Plan.delay);
    m_StartTime = Time::RealNow();
    m_NextTime = m_StartTime + (m_Plan.delay == 0 ? m_Plan.interval : m_Plan.delay);
    m_IsDestory = false;
}

void Timer::Advance() {
    const double now = Time::RealNow();
    if (!TakeDueTick(now)) return;
    try {
        OnTick();
    } catch (...) {
        EndIfOver(now);
        throw;
    }
    EndIfOver(now);
}

bool Timer::TakeDueTick(double now) {
    const bool countsFrames = m_Plan.type == TimerType::FRAME;
    if (!(countsFrames ? Time::FrameCount() >= m_NextFrame : now + Time::kTolerance >= m_NextTime))
        return false;
    m_NextFrame += WholeFrames(m_Plan.interval);
    m_NextTime = now + m_Plan.interval;  // A late tick is not caught up with.
    ++m_CurrentCount;
    return true;
}

void Timer::EndIfOver(double now) {
    const int count = m_Plan.durationCount;
    if (count <= 0) return;
    const double plannedEnd = m_StartTime + m_Plan.delay + count * double{m_Plan.interval};
    const bool endsByClock = m_Plan.type == TimerType::NORM && m_Plan.runBackground;
    m_IsDestory = m_CurrentCount >= count || (endsByClock && now + Time::kTolerance >= plannedEnd);
}

}  // namespace xgame
