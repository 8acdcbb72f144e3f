/*
 * Turns a time into progress and drives the hooks of the derived classes. `Seek` begins the tween
 * after its delay, ends a loop that was passed over, applies the progress and, at the end, calls
 * the completion handler. A hook may kill the tween, so activity is checked again before going on.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Scalar.h"

namespace engine {

Tween::Tween(const Owner& target, float duration, Ease ease)
    : m_Duration(duration > 0 ? duration : 0), m_Target(target), m_Ease(ease) {}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    m_LoopType = type;
    return Set(m_Loops, loops == 0 ? 1 : loops);
}

void Tween::Kill(bool complete) {
    const TweenPtr self = Share(*this);
    if (complete && m_Loops > 0) Seek(GetEndTime());
    m_Killed = true;
    Release();
}

int Tween::KillTarget(const Owner& target, bool complete) {
    if (!IsActive() || m_Target != target) return 0;
    Kill(complete);
    return 1;
}

double Tween::GetEndTime() const {
    return m_Loops < 0 ? kInfinity : m_Delay + static_cast<double>(m_Duration) * m_Loops;
}

void Tween::Seek(double time) {
    constexpr double kRounding = 1e-6;
    const bool atEnd = time >= GetEndTime() - kRounding;
    m_Time = time;
    const Owner::Pin pin = m_Target.Hold();
    if (!IsActive() || (atEnd && m_AtEnd) || (time < m_Delay && !atEnd && !m_Begun)) return;

    m_AtEnd = atEnd;
    if (!std::exchange(m_Begun, true)) Begin();
    const bool isRunning = !atEnd && m_Duration > 0;
    const double place = isRunning ? std::max(time - m_Delay, 0.0) / m_Duration : 0;
    // At 1.3 seconds past the delay, loops of 1 second give loop 1 and a fraction of 0.3. The end
    // counts as the last loop at fraction 1, not as the start of another.
    const double loop = atEnd ? m_Loops - 1 : std::floor(place);
    if (loop > m_Loop && IsActive()) EndLoop(GetProgress(m_Loop, 1));
    m_Loop = loop;
    if (IsActive()) Apply(GetProgress(loop, isRunning ? static_cast<float>(place - loop) : 1));
    if (!atEnd || !IsActive()) return;

    // Copied first, because killing the tween drops its handler.
    const Callback<void()> onComplete = m_OnComplete;
    if (!m_InSequence) Kill();
    onComplete();
}

float Tween::GetProgress(double loop, float fraction) const {
    if (m_LoopType == LoopType::Yoyo && std::fmod(loop, 2) == 1) fraction = 1 - fraction;
    if (m_Curve.IsEmpty() || fraction >= 1) return EvaluateEase(m_Ease, fraction);
    return m_Curve.Evaluate(fraction * m_Curve.GetEndTime());
}

}  // namespace engine
