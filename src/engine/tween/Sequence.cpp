#include "engine/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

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
    std::vector<Entry> entries = m_Entries;
    const bool isRewinding = progress < std::exchange(m_Progress, progress);
    if (isRewinding) std::ranges::reverse(entries);
    for (const auto& [start, tween] : entries) {
        if (!IsActive()) return;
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
