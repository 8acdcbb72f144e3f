#include "engine/tween/Sequence.h"

#include <stdexcept>
#include <utility>

namespace engine {

std::shared_ptr<Sequence> Sequence::Append(Tween& tween) {
    if (m_Begun || m_InSequence || tween.m_Begun || tween.m_InSequence || &tween == this) {
        throw std::logic_error("a sequence is built before it runs, from tweens that are free");
    }
    if (tween.m_Loops < 0) throw std::logic_error("an endless tween cannot join a sequence");
    tween.m_InSequence = true;
    m_Entries.push_back({m_Duration, Share(tween)});
    return AppendInterval(static_cast<float>(tween.GetEndTime()));
}

std::shared_ptr<Sequence> Sequence::AppendInterval(float seconds) {
    if (seconds > 0) m_Duration += seconds;
    return Share(*this);
}

void Sequence::Apply(float progress) {
    const bool isRewinding = progress < std::exchange(m_Progress, progress);
    const std::size_t count = m_Entries.size();
    // Entries change only when the sequence is killed, which empties them: a kill from inside a
    // step ends the walk.
    for (std::size_t i = 0; i < count && IsActive() && i < m_Entries.size(); ++i) {
        const auto [start, tween] = m_Entries[isRewinding ? count - 1 - i : i];
        // Going forward, a tween whose turn has not come must not hold its start value.
        if (!isRewinding && progress * m_Duration < start) return;
        tween->Seek(progress >= 1 ? tween->GetEndTime() : progress * m_Duration - start);
    }
}

void Sequence::Release() {
    Tween::Release();
    for (const Entry& entry : std::exchange(m_Entries, {})) entry.tween->Kill();
}

int Sequence::KillTarget(const Owner& target, bool complete) {
    int killed = Tween::KillTarget(target, complete);
    for (const Entry& entry : std::vector(m_Entries)) {
        killed += entry.tween->KillTarget(target, complete);
    }
    return killed;
}

}  // namespace engine
